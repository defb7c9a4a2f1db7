// The record-card fillers, checked on their plain card data (no rendering).
#include <gtest/gtest.h>

#include <set>

#include "UiTestSupport.h"
#include "core/Helper.h"
#include "core/Resources.h"
#include "movies/MarketingInfo.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "simulation/AwardInfo.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"
#include "ui/cards/AwardCards.h"
#include "ui/cards/CampaignCards.h"
#include "ui/cards/FranchiseCards.h"
#include "ui/cards/MovieCards.h"
#include "ui/cards/PersonCards.h"
#include "ui/cards/StudioCards.h"
#include "ui/framework/CardView.h"

namespace backlot {
namespace {

// Fills cards from one studio and one Western movie, then reads the result back by slash-separated
// path as text, visibility, image and tap handlers. GoogleTest builds a new fixture for each test,
// so the engine, the records and `card` start afresh every time. Within a test the same card is
// often filled again for another record or state, so a filler must also replace or hide what the
// last fill left. Taps are checked by pressing an entry and asking the screen manager which screen
// and value it now has.
class RecordCardsTest : public ::testing::Test, public test::UiFixture {
protected:
    void SetUp() override {
        engine.start();
        // The cards' taps lead to these screens; a plain stand-in where the screen is not built yet.
        for (const char* name : {"Studio", "Current Movies", "Awards"})
            if (engine.screenManager.getScreen(name) == nullptr)
                engine.screenManager.addScreen(name, QString(), std::make_unique<CustomBehaviour>(engine));
        // A local template only: the tests use the pointer addStudio returns and take the studio's
        // ID from there.
        Studio record;
        record.updateLogo(StudioLogo("Halcyon", 0, 0, 0, 0, 0, 0, 0, 0, 0));
        record.setCash(12.5);
        // Prestige 7 comes out as three full stars and a half one, which StudioCardAndPanel reads
        // back at Stars/4.
        record.setPrestige(7);
        studio = gm().studioManager.addStudio(record);
        ASSERT_NE(studio, nullptr);
        movie = gm().movieManager.createMovie("Tin Lantern");
        // A fatal failure in SetUp keeps the test body from running, so the tests use `studio` and
        // `movie` without checking for null.
        ASSERT_NE(movie, nullptr);
        movie->setStudioID(studio->studioID);
        movie->setGenre(MovieGenre::Genre::Western);
    }
    GameManager& gm() { return engine.gameManager; }
    // Creates a person aged 52 of the given profession; the expected age texts rest on that
    // number. Gender is overwritten afterwards because the rest of the person is random: 1 gives
    // the word "Actress", 0 gives "Actor" in a role line.
    Person& person(Person::Type type, int gender) {
        Person* p = gm().personManager.createRandom(type, 52);
        p->gender = gender;
        return *p;
    }

    Studio* studio = nullptr;
    Movie* movie = nullptr;
    CardData card;
};

TEST_F(RecordCardsTest, PrestigeStarsFullHalfAndHidden) {
    using Star = StudioCards::Star;
    struct Case {
        int prestige;
        // Stars run from 1 to 5 in the card's paths but from 0 here, hence the i - 1 in the
        // lookups.
        std::array<Star, 5> stars;
    };
    const Star F = Star::Full, H = Star::Half, _ = Star::Hidden;
    // Each star stands for two prestige points and an odd point gives a half. So 7 is 2 + 2 + 2 +
    // 1, three full and one half, and 10 fills all five.
    for (const Case& c : {Case{0, {_, _, _, _, _}}, Case{1, {H, _, _, _, _}}, Case{2, {F, _, _, _, _}},
                          Case{7, {F, F, F, H, _}}, Case{10, {F, F, F, F, F}}}) {
        // The card is carried from case to case with rising prestige, so Stars/1, hidden at 0, has
        // to become visible again at 1.
        StudioCards::updateStars(card, c.prestige);
        for (int i = 1; i <= 5; ++i) {
            const std::string path = "Stars/" + std::to_string(i);
            EXPECT_EQ(StudioCards::starState(c.prestige, i), c.stars[static_cast<std::size_t>(i - 1)]) << c.prestige;
            EXPECT_EQ(card.visible(path), c.stars[static_cast<std::size_t>(i - 1)] != _) << c.prestige << " " << i;
        }
    }
    // The last case left five full stars, so this fill has to turn Stars/4 back from Full to Half.
    StudioCards::updateStars(card, 7);
    EXPECT_EQ(card.text("Stars/3"), "Full");
    EXPECT_EQ(card.text("Stars/4"), "Half");
}

TEST_F(RecordCardsTest, MovieCardShowsWhatItsStageHas) {
    // The movie's stage decides which values are visible: Casting shows budget and points, while
    // score, box office and weeks left wait for a later stage.
    movie->updateStage(MovieStage::Stage::Casting);
    MovieCards::updateUICard(gm(), *movie, card);
    EXPECT_EQ(card.text("Name"), "Tin Lantern");
    EXPECT_EQ(card.text("Company"), studio->getName(gm()));
    EXPECT_EQ(card.text("Logo"), "Western");
    EXPECT_EQ(card.get("Logo")->image, "image://art/art/genres/western.svg");
    EXPECT_TRUE(card.visible("Values/Budget"));
    EXPECT_TRUE(card.visible("Values/Points"));
    // Points are printed with three decimals, and a movie without any contract reads as zero, not
    // as an empty text.
    EXPECT_EQ(card.text("Values/Points/Value"), "0.000%");
    EXPECT_FALSE(card.visible("Values/Score"));
    EXPECT_FALSE(card.visible("Values/BoxOffice"));
    EXPECT_FALSE(card.visible("Values/WeeksLeft"));
    EXPECT_FALSE(card.visible("Values/Salary"));
    EXPECT_FALSE(card.visible("FireButton"));
    // A hidden entry still gets its text, so visibility and text have to be checked separately.
    EXPECT_EQ(card.text("Values/Score/Value"), "N/A");

    movie->updateStage(MovieStage::Stage::Release);
    // The card shows one less than the stored number of weeks. A stored 1 would leave 0 and is
    // written as NONE, while the 4 set further down reads "3".
    movie->setWeeksLeft(1);
    movie->setReview(71);
    MovieCards::updateUICard(gm(), *movie, card);
    EXPECT_TRUE(card.visible("Values/Score"));
    EXPECT_TRUE(card.visible("Values/BoxOffice"));
    EXPECT_TRUE(card.visible("Values/WeeksLeft"));
    EXPECT_EQ(card.text("Values/WeeksLeft/Value"), "NONE");
    EXPECT_EQ(card.text("Values/Score/Value"), "71");
    movie->setWeeksLeft(4);
    MovieCards::updateUICard(gm(), *movie, card);
    EXPECT_EQ(card.text("Values/WeeksLeft/Value"), "3");
}

TEST_F(RecordCardsTest, EveryGenreHasItsOwnIconDrawing) {
    std::set<std::string> icons;
    // Walks the enum by number, which relies on the genres running from 0 to COUNT - 1 without
    // gaps.
    for (int g = 0; g < MovieGenre::COUNT; ++g) {
        const std::string image = MovieCards::iconImage(static_cast<MovieGenre::Genre>(g));
        EXPECT_TRUE(Resources::find(image.substr(std::string("image://art/").size()))) << image;
        icons.insert(image);
    }
    // The set drops duplicates, so two genres sharing one drawing would leave it smaller than
    // COUNT.
    EXPECT_EQ(icons.size(), static_cast<std::size_t>(MovieGenre::COUNT));
}

TEST_F(RecordCardsTest, PersonCardInfoLineAndRetirement) {
    Person& actress = person(Person::Type::Actor, 1);
    actress.retire();
    PersonCards::updateUICard(engine, actress, card);
    // The job word follows the gender. The short line joins "(Retired)" to the age without a
    // space, whereas the info panel below puts one in.
    EXPECT_EQ(card.text("Info"), "Actress | 52(Retired)");
    EXPECT_EQ(card.text("Name"), actress.getName());
    // rfind with position 0 can match only at the very start, so this is a prefix test; the rest
    // of the portrait's address is left open.
    EXPECT_EQ(card.get("Portrait")->image.rfind("image://portrait/", 0), 0u);
    EXPECT_EQ(card.text("Values/Movies/Value"), "0");
    EXPECT_FALSE(card.visible("Values/Salary"));
    EXPECT_FALSE(card.visible("Values/Points"));
    EXPECT_FALSE(card.visible("FireButton"));

    PersonCards::updateInfoPanel(engine, actress, card);
    EXPECT_EQ(card.text("Age"), "52 Years Old (Retired)");
    EXPECT_EQ(card.text("Job"), "Actress");

    // Someone still working goes onto the card that just showed a retired person, so the
    // "(Retired)" ending has to disappear from both texts.
    Person& director = person(Person::Type::Director, 0);
    PersonCards::updateUICard(engine, director, card);
    EXPECT_EQ(card.text("Info"), "Director | 52");
    PersonCards::updateInfoPanel(engine, director, card);
    EXPECT_EQ(card.text("Age"), "52 Years Old");
}

TEST_F(RecordCardsTest, PersonCardOnAMoviePageShowsTheContract) {
    Person& actor = person(Person::Type::Actor, 0);
    Person& writer = person(Person::Type::Writer, 1);
    movie->addRole(Cast::Role::Lead);
    // SetUp gives the studio only 12.5 in cash; it is raised before the two signings, whose
    // success the test needs.
    gm().studioManager.getStudio(studio->studioID)->setCash(1000);
    // The 2.5 here and the 1.25 for the writer are the contract points that come back as "2.500%"
    // and "1.250%".
    ASSERT_TRUE(movie->addCast(gm(), actor.personID, 2, 2.5, Cast::Role::Lead));
    ASSERT_TRUE(movie->addWriter(gm(), writer.personID, 1, 1.25));
    // Marketing separates the two professions: the writer's score is already visible at this
    // stage, the actor's is still hidden.
    movie->updateStage(MovieStage::Stage::Marketing);

    // A marker entry: it has to survive the call with a null movie, which returns without filling
    // the card.
    card.set("Stale", "x");
    PersonCards::updateUICard(engine, &actor, nullptr, card);
    EXPECT_EQ(card.text("Stale"), "x");  // nothing without a movie

    PersonCards::updateUICard(engine, &actor, movie, card);
    EXPECT_EQ(card.text("Info"), "Leading Actor");
    EXPECT_EQ(card.text("Values/Points/Value"), "2.500%");
    EXPECT_TRUE(card.visible("Values/Salary"));
    EXPECT_EQ(card.text("Values/Score/Value"), "N/A");
    EXPECT_FALSE(card.visible("Values/Score"));  // actors are scored after marketing

    // A writer holds no role, so Info must be emptied; otherwise the card would still say "Leading
    // Actor" from the fill before.
    PersonCards::updateUICard(engine, &writer, movie, card);
    EXPECT_EQ(card.text("Info"), "");
    EXPECT_EQ(card.text("Values/Points/Value"), "1.250%");
    EXPECT_TRUE(card.visible("Values/Score"));  // writers after the script
}

TEST_F(RecordCardsTest, RatingPanelLabelsByProfessionAndHireButton) {
    struct Case {
        Person::Type type;
        // Expected captions in card order: the main skill first, then Skill1 to Skill3. The same
        // word can sit in different places, as STYLE is third for writers but fourth for
        // directors.
        std::array<const char*, 4> labels;
    };
    for (const Case& c : {Case{Person::Type::Actor, {"ACTING", "RANGE", "PRESENCE", "ACCENTS"}},
                          Case{Person::Type::Director, {"DIRECTING", "LEADERSHIP", "PACING", "STYLE"}},
                          Case{Person::Type::Writer, {"WRITING", "CONCEPT", "STYLE", "ORIGINALITY"}}}) {
        Person& p = person(c.type, 0);
        PersonCards::updateRatingPanel(engine, p, card);
        EXPECT_EQ(card.text("MainSkill/Label"), c.labels[0]);
        EXPECT_EQ(card.text("Skill1/Label"), c.labels[1]);
        EXPECT_EQ(card.text("Skill2/Label"), c.labels[2]);
        EXPECT_EQ(card.text("Skill3/Label"), c.labels[3]);
        EXPECT_TRUE(card.visible("HireButton"));
    }
    Person& p = person(Person::Type::Actor, 0);
    // Skills of a random person are not known in advance, so the one an actor's main value shows
    // is fixed by hand.
    p.acting = 63;
    PersonCards::updateRatingPanel(engine, p, card);
    EXPECT_EQ(card.text("MainSkill/Value"), "63");
    // The press runs the handler at once: it opens the movie list and passes the person's ID along
    // as the screen's value.
    EXPECT_TRUE(card.press("HireButton"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Current Movies");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), p.personID);
    // Retiring alone changes nothing on the card; the button goes away with the next fill.
    p.retire();
    PersonCards::updateRatingPanel(engine, p, card);
    EXPECT_FALSE(card.visible("HireButton"));
}

TEST_F(RecordCardsTest, StudioCardAndPanel) {
    CardView view;
    StudioCards::updateUICard(engine, view, *studio);
    EXPECT_EQ(view.data.text("Name"), studio->getName(gm()));
    EXPECT_EQ(view.data.text("Cash"), Helper::formatMoney(12.5));
    EXPECT_EQ(view.data.text("Awards"), "0");
    EXPECT_FALSE(view.logo.empty());
    // Here the entry does not exist at all, which differs from a hidden one. The info panel below
    // is what adds the movie count.
    EXPECT_FALSE(view.data.get("Movies"));
    EXPECT_TRUE(view.press(QStringLiteral("Card")));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Studio");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), studio->studioID);

    // Fills the same view as a panel. The tap on the whole card set by updateUICard must be gone,
    // leaving the one on the logo.
    StudioCards::updateInfoPanel(engine, view, *studio);
    EXPECT_EQ(view.data.text("Movies"), "0");
    EXPECT_FALSE(view.data.hasHandler("Card"));
    EXPECT_TRUE(view.data.hasHandler("Logo"));
    // Reads a star through the nested variant maps of fields() instead of the plain data, so the
    // conversion is covered too.
    EXPECT_EQ(view.fields().value(QStringLiteral("Stars/4")).toMap().value(QStringLiteral("text")).toString(),
              QStringLiteral("Half"));
}

TEST_F(RecordCardsTest, FranchiseCardWithAndWithoutAKnownOwner) {
    Franchise* franchise = gm().franchiseManager.createFranchise("Lantern Saga");
    ASSERT_NE(franchise, nullptr);
    // No studio has this ID, so the owner lookup finds nothing and the card falls back to "N/A".
    franchise->setStudioID("NOBODY");
    FranchiseCards::updateUICard(gm(), franchise, card);
    EXPECT_EQ(card.text("Name"), "Lantern Saga");
    EXPECT_EQ(card.text("Studio"), "N/A");
    EXPECT_FALSE(card.visible("SelectButton"));
    EXPECT_EQ(card.text("Popularity"), std::to_string(Franchise::DEFAULT_POPULARITY));
    franchise->setStudioID(studio->studioID);
    FranchiseCards::updateUICard(gm(), franchise, card);
    EXPECT_EQ(card.text("Studio"), studio->getName(gm()));
    // A null franchise leaves the card as it was, which is why the earlier name is still there.
    FranchiseCards::updateUICard(gm(), nullptr, card);
    EXPECT_EQ(card.text("Name"), "Lantern Saga");
}

TEST_F(RecordCardsTest, AwardCardForAPersonAndForBestPicture) {
    Person& actor = person(Person::Type::Actor, 0);
    AwardInfo award;
    // The award belongs to show 1 and year 4. The same index fetches the show below, so the
    // expected title and trophy come from its own data.
    award.create(1, actor.personID, movie->movieID, 4, AwardInfo::Status::Winner, AwardInfo::Category::Actor);
    AwardCards::updateCard(engine, card, award);
    const Award* show = gm().awardManager.getAward(1);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(card.text("Title"), show->formalName + " - Winner");
    EXPECT_EQ(card.get("Trophy")->image, AwardCards::trophyImage(show->winnerSprite));
    // The card of a winner uses the winner's trophy only, so the drawing for nominations is looked
    // up directly.
    EXPECT_TRUE(Resources::find("art/trophies/" + show->nominationSprite + ".svg"));
    EXPECT_EQ(card.text("Category"), "Best Actor");
    EXPECT_EQ(card.text("Year"), "Year 4");
    EXPECT_EQ(card.text("Name"), actor.getName());
    EXPECT_EQ(card.text("Movie"), "(Tin Lantern)");
    EXPECT_TRUE(card.press("Card"));
    EXPECT_EQ(engine.screenManager.getCurrentValue(), "1|1|4");

    AwardInfo picture;
    // Best picture has no person: the ID is empty, the movie's title moves up into Name, and the
    // bracketed Movie line is hidden.
    picture.create(0, "", movie->movieID, 2, AwardInfo::Status::Nomination, AwardInfo::Category::Picture);
    AwardCards::updateCard(engine, card, picture);
    EXPECT_EQ(card.text("Title"), gm().awardManager.getAward(0)->formalName + " - Nominated");
    EXPECT_EQ(card.text("Name"), "Tin Lantern");
    EXPECT_FALSE(card.visible("Movie"));
}

TEST_F(RecordCardsTest, CampaignCardBuyOrBoughtAndOutOfRange) {
    // The handler refers to this local by reference while the card belongs to the fixture and
    // lives longer, so it may be pressed only within this test.
    bool bought = false;
    ASSERT_TRUE(CampaignCards::updateUICard(gm(), card, 0, false, [&bought] { bought = true; }));
    const MarketingInfo& info = gm().marketingManager.options[0];
    EXPECT_EQ(card.text("Type"), info.type);
    EXPECT_EQ(card.text("Demographics/Young"), MarketingInfo::getReachName(info.young));
    // "Newspaper" (Small, Medium, Large): each level's price and the people it adds, then the sum.
    EXPECT_EQ(card.text("Demographics/Young/Price"), Helper::formatMoney(3));
    EXPECT_EQ(card.text("Demographics/Middle/Price"), Helper::formatMoney(5));
    EXPECT_EQ(card.text("Demographics/Old/Price"), Helper::formatMoney(4.5));
    EXPECT_EQ(card.text("Demographics/Young/Reach"), "+1.688 M people");
    EXPECT_EQ(card.text("Demographics/Old/Reach"), "+1.125 M people");
    // The sum is made from the unrounded reaches. Young and old give 1.688 + 1.125 = 2.813, which
    // leaves about 1.562 for the middle level.
    EXPECT_EQ(card.text("Reach"), "+4.375 M people");
    EXPECT_TRUE(card.visible("BuyButton"));
    EXPECT_FALSE(card.visible("Bought"));
    EXPECT_TRUE(card.press("BuyButton"));
    EXPECT_TRUE(bought);

    // For a campaign already bought the card swaps the button for the Bought mark, and a press
    // finds nothing to run even though a handler was passed.
    ASSERT_TRUE(CampaignCards::updateUICard(gm(), card, 1, true, [] {}));
    EXPECT_FALSE(card.visible("BuyButton"));
    EXPECT_TRUE(card.visible("Bought"));
    EXPECT_FALSE(card.press("BuyButton"));

    const std::string before = card.text("Type");
    // The first index past the end and -1 are both refused with false, and the card keeps the
    // campaign it showed before.
    EXPECT_FALSE(CampaignCards::updateUICard(gm(), card, static_cast<std::int32_t>(gm().marketingManager.options.size()),
                                             false, [] {}));
    EXPECT_FALSE(CampaignCards::updateUICard(gm(), card, -1, false, [] {}));
    EXPECT_EQ(card.text("Type"), before);
}

}  // namespace
}  // namespace backlot

// The script creation screen: its defaults, the order of its checks and their messages, the
// character rows and their limit, the franchise pages and selection, and the script it creates.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "ui/screens/CreateScriptScene.h"
#include "ui/screens/MainGameScreen.h"

namespace backlot {
namespace {

using Role = Cast::Role;

class CreateScriptSceneTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        prefs.setString("MainGame", "true");  // the helps were shown on an earlier run
        prefs.setString("CreateScript", "true");
        prefs.setString("Trends", "true");
        ASSERT_TRUE(test::foundGame(engine.gameManager, "Foo"));
        open<MainGameScreen>("Main Game").press(QStringLiteral("CreateScript"));
        frames(1);
        ASSERT_EQ(engine.screenManager.getCurrentScreen(), "Create Script");
        ASSERT_EQ(engine.screenManager.getCurrentValue(), player().studioID);
        scene = &screen<CreateScriptScene>("Create Script");
        ASSERT_EQ(popup(), nullptr);
    }
    Studio& player() { return *engine.gameManager.gameInfo.studio; }
    // A franchise owned by `owner`, added to its list.
    Franchise& addFranchise(const std::string& name, Studio& owner, int popularity = 50) {
        Franchise* franchise = engine.gameManager.franchiseManager.createFranchise(name);
        franchise->setStudioID(owner.studioID);
        franchise->popularity = popularity;
        owner.addFranchise(franchise->franchiseID);
        return *franchise;
    }
    Studio& rival() {
        for (auto& [id, studio] : engine.gameManager.studioManager.studios)
            if (studio.get() != &player() && id != "SPEC" && id != "FEST") return *studio;
        throw std::runtime_error("no rival");
    }
    // The scene's checks, as the player sees them after "CreateButton".
    std::string pressCreate() {
        scene->createScript();
        return popupTemplate() + ": " + popupMessage();
    }

    CreateScriptScene* scene = nullptr;
};

TEST_F(CreateScriptSceneTest, DefaultsOnEveryOpening) {
    const auto expectDefaults = [this] {
        EXPECT_EQ(scene->getRating(), MovieRating::Rating::PG);
        EXPECT_EQ(scene->getRuntime(), MovieRuntime::Runtime::Short);
        EXPECT_EQ(scene->getType(), MovieType::Type::Drama);
        EXPECT_EQ(scene->getGenre(), MovieGenre::Genre::Action);
        EXPECT_EQ(scene->getArc(), MovieArc::Arc::RagsToRiches);
        EXPECT_EQ(scene->getRoles(), (std::vector<Role>{Role::Lead, Role::Supporting}));
        EXPECT_EQ(scene->getName(), "");
        EXPECT_EQ(scene->getFranchiseName(), "");
        EXPECT_TRUE(scene->isNewFranchise());
    };
    expectDefaults();
    scene->setName(QStringLiteral("Nightfall"));
    scene->setFranchiseName(QStringLiteral("Dusk"));
    scene->setRating(2);
    scene->setRuntime(1);
    scene->setType(3);
    scene->setGenre(15);
    scene->setArc(5);
    scene->addRole();
    EXPECT_EQ(scene->getGenre(), MovieGenre::Genre::Western);
    EXPECT_EQ(scene->getArc(), MovieArc::Arc::Oedipus);
    // Indices outside a group change nothing.
    scene->setGenre(16);
    scene->setRating(-1);
    EXPECT_EQ(scene->getGenre(), MovieGenre::Genre::Western);
    EXPECT_EQ(scene->getRating(), MovieRating::Rating::R);
    engine.screenManager.back();
    frames(1);
    ASSERT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    engine.screenManager.openScreen("Create Script", player().studioID);
    frames(1);
    expectDefaults();
}

TEST_F(CreateScriptSceneTest, TheLastFailingCheckNamesTheMessage) {
    const std::string taken = engine.gameManager.franchiseManager.franchises.begin()->second->getName();
    ASSERT_FALSE(taken.empty());
    struct Case {
        const char* title;
        std::string franchise;
        std::vector<Role> roles;
        std::string message;
    };
    const std::vector<Role> pair{Role::Lead, Role::Supporting};
    const Case cases[] = {
        {"Nightfall", "", pair, CreateScriptScene::NO_FRANCHISE_NAME},
        {"Nightfall", "Dusk", pair, ""},
        {"Night.fall", "Dusk", pair, CreateScriptScene::FORBIDDEN_CHARACTERS},
        {"Night{fall}", "Dusk", pair, CreateScriptScene::FORBIDDEN_CHARACTERS},
        {"Nightfall", "Du,sk", pair, CreateScriptScene::FORBIDDEN_CHARACTERS},
        // A line break or a tab would split or change the saved movie line: the message says which fault.
        {"Night\nfall", "Dusk", pair, "Movie names cannot contain control characters such as line breaks or tabs"},
        {"Nightfall", "Du\tsk", pair, "Movie names cannot contain control characters such as line breaks or tabs"},
        {"", "Dusk", pair, CreateScriptScene::EMPTY_TITLE},
        {"", taken, pair, CreateScriptScene::FRANCHISE_TAKEN},
        // One character always lacks a lead or a supporting role, and that later check has the last word.
        {"Nightfall", "Dusk", {Role::Lead}, CreateScriptScene::NO_SUPPORTING},
        {"", "Dusk", {Role::Supporting}, CreateScriptScene::NO_LEAD},
        {"Nightfall", "Dusk", {Role::Lead, Role::Lead}, CreateScriptScene::NO_SUPPORTING},
        {"Nightfall", "Dusk", {Role::Supporting, Role::Supporting}, CreateScriptScene::NO_LEAD},
        // Without a lead and with a taken name, the franchise check comes last.
        {"Nightfall", taken, {Role::Supporting, Role::Supporting}, CreateScriptScene::FRANCHISE_TAKEN},
        {"", "", {}, CreateScriptScene::NO_FRANCHISE_NAME},
    };
    for (const Case& c : cases) {
        scene->initialize();
        scene->setName(QString::fromStdString(c.title));
        scene->setFranchiseName(QString::fromStdString(c.franchise));
        while (!scene->getRoles().empty()) scene->removeRole(0);
        for (Role role : c.roles) {
            scene->addRole();
            scene->setRole(static_cast<int>(scene->getRoles().size()) - 1, static_cast<int>(role));
        }
        ASSERT_EQ(scene->getRoles(), c.roles);
        if (c.message.empty()) {
            EXPECT_EQ(pressCreate(), std::string("Warning: ") + CreateScriptScene::CONFIRM) << c.title;
            EXPECT_EQ(popupTitle(), "Creating Script");
        } else {
            EXPECT_EQ(pressCreate(), "Error: " + c.message) << c.title << " / " << c.franchise;
        }
    }
}

TEST_F(CreateScriptSceneTest, CharacterRows) {
    // Removing the supporting role of the defaults and adding a lead leaves no supporting actor.
    scene->removeRole(1);
    scene->addRole();
    EXPECT_EQ(scene->getRoles(), (std::vector<Role>{Role::Lead, Role::Lead}));
    scene->setName(QStringLiteral("Nightfall"));
    scene->setFranchiseName(QStringLiteral("Dusk"));
    EXPECT_EQ(pressCreate(), std::string("Error: ") + CreateScriptScene::NO_SUPPORTING);
    pressPopup("OK");
    scene->setRole(0, 1);
    EXPECT_EQ(scene->getRoles(), (std::vector<Role>{Role::Supporting, Role::Lead}));
    // Rows and roles outside the list change nothing.
    scene->setRole(2, 1);
    scene->setRole(0, 2);
    scene->removeRole(-1);
    EXPECT_EQ(scene->getRoles(), (std::vector<Role>{Role::Supporting, Role::Lead}));

    // At five characters the add button shows the limit and adds nothing.
    for (int i = 0; i < 3; ++i) scene->addRole();
    ASSERT_EQ(scene->getRoles().size(), 5u);
    EXPECT_EQ(popup(), nullptr);
    scene->addRole();
    EXPECT_EQ(scene->getRoles().size(), 5u);
    EXPECT_EQ(popupTemplate(), "Error");
    EXPECT_EQ(popupMessage(), "You have reached the max number of characters allowed in a movie: 5");
}

TEST_F(CreateScriptSceneTest, CreatingWithANewFranchise) {
    GameManager& gm = engine.gameManager;
    const std::size_t movies = gm.movieManager.allMovies.size();
    const double cash = player().cash;
    scene->setName(QStringLiteral("Nightfall"));
    scene->setFranchiseName(QStringLiteral("Dusk"));
    scene->setRating(1);
    scene->setRuntime(2);
    scene->setType(1);
    scene->setGenre(12);
    scene->setArc(3);
    scene->addRole();
    scene->setRole(0, 1);  // Supporting, Supporting, Lead: the script lists the leads first

    scene->createScript();
    ASSERT_TRUE(pressPopup("CANCEL"));
    EXPECT_EQ(gm.movieManager.allMovies.size(), movies);
    EXPECT_EQ(gm.franchiseManager.getFranchiseByName("Dusk"), nullptr);

    scene->createScript();
    ASSERT_TRUE(pressPopup("CREATE"));
    EXPECT_EQ(popupTemplate(), "Success");
    EXPECT_EQ(popupTitle(), "Success");
    EXPECT_EQ(popupMessage(), "The script for Nightfall was successfully started. You should now hire a writer to "
                              "complete this script.");
    ASSERT_EQ(gm.movieManager.allMovies.size(), movies + 1);
    const Movie& movie = *gm.movieManager.allMovies.back().second;
    EXPECT_EQ(movie.getName(), "Nightfall");
    EXPECT_EQ(movie.stage, MovieStage::Stage::Script);
    EXPECT_EQ(movie.rating, MovieRating::Rating::PG13);
    EXPECT_EQ(movie.runtime, MovieRuntime::Runtime::Long);
    EXPECT_EQ(movie.type, MovieType::Type::Action);
    EXPECT_EQ(movie.genre, MovieGenre::Genre::Scifi);
    EXPECT_EQ(movie.arc, MovieArc::Arc::Icarus);
    ASSERT_EQ(movie.cast.size(), 3u);
    EXPECT_EQ(movie.cast[0].role, Role::Lead);
    EXPECT_EQ(movie.cast[2].role, Role::Supporting);
    EXPECT_EQ(movie.studioID, player().studioID);
    const Franchise* franchise = gm.franchiseManager.getFranchiseByName("Dusk");
    ASSERT_NE(franchise, nullptr);
    EXPECT_EQ(movie.franchiseID, franchise->franchiseID);
    EXPECT_EQ(franchise->studioID, player().studioID);
    EXPECT_EQ(player().franchises.back(), franchise->franchiseID);
    EXPECT_EQ(player().movies.back(), movie.movieID);
    EXPECT_EQ(player().cash, cash);  // the writer is paid when hired

    // OK goes back to the main game screen, whose task list now asks for a writer.
    ASSERT_TRUE(pressPopup("OK"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    EXPECT_EQ(engine.screenManager.getHistory().Count(), 1u);
    const auto& tasks = screen<MainGameScreen>("Main Game").getTasks();
    ASSERT_FALSE(tasks.empty());
    EXPECT_EQ(tasks.back()->label, "Hire Writer: 1 Movie");
    // The new franchise's name is now taken.
    engine.screenManager.openScreen("Create Script", player().studioID);
    frames(1);
    scene->setName(QStringLiteral("Nightfall Returns"));
    scene->setFranchiseName(QStringLiteral("Dusk"));
    EXPECT_EQ(pressCreate(), std::string("Error: ") + CreateScriptScene::FRANCHISE_TAKEN);
}

TEST_F(CreateScriptSceneTest, FranchisePagesAndSelection) {
    EXPECT_TRUE(scene->getFranchisePages().isEmpty());
    EXPECT_EQ(scene->getFranchisePages().shownCards().size(), 0u);
    // Seven franchises, most popular first: two pages.
    std::vector<std::string> ids;
    for (int i = 0; i < 7; ++i) ids.push_back(addFranchise("Saga " + std::to_string(i), player(), 10 * i).franchiseID);
    Franchise& foreign = addFranchise("Elsewhere", rival());
    scene->initialize();
    ASSERT_EQ(scene->getFranchises().size(), 7u);
    EXPECT_EQ(scene->getFranchises().front(), ids[6]);
    ASSERT_EQ(scene->getFranchisePages().shownCards().size(), 5u);
    EXPECT_EQ(scene->getFranchisePages().card(0).data.text("Name"), "Saga 6");
    EXPECT_TRUE(scene->getFranchisePages().card(0).data.visible("SelectButton"));
    Pagination& pager = scene->getFranchisePages().getPagination();
    EXPECT_FALSE(pager.previousEnabled());
    EXPECT_TRUE(pager.nextEnabled());
    pager.next();
    ASSERT_EQ(scene->getFranchisePages().shownCards().size(), 2u);
    EXPECT_EQ(scene->getFranchisePages().card(1).data.text("Name"), "Saga 0");
    EXPECT_TRUE(pager.previousEnabled());
    EXPECT_FALSE(pager.nextEnabled());
    EXPECT_EQ(scene->getTab(CreateScriptScene::PAGE_TAB), 1);

    // Selecting a card empties the new name and hides that card's own select button.
    scene->setFranchiseName(QStringLiteral("Dusk"));
    ASSERT_TRUE(scene->getFranchisePages().card(1).data.press("SelectButton"));
    EXPECT_EQ(scene->getFranchiseID(), ids[0]);
    EXPECT_EQ(scene->getFranchiseName(), "");
    EXPECT_FALSE(scene->isNewFranchise());
    EXPECT_FALSE(scene->getFranchisePages().card(1).data.visible("SelectButton"));
    EXPECT_TRUE(scene->getFranchisePages().card(0).data.visible("SelectButton"));
    EXPECT_EQ(scene->getChosenCard().data.text("Name"), "Saga 0");

    // The page survives a trip to another screen and back, and is clamped to the last page.
    engine.screenManager.openScreen("Genre Trends");
    frames(1);
    engine.screenManager.back();
    frames(1);
    EXPECT_EQ(scene->getTab(CreateScriptScene::PAGE_TAB), 1);
    EXPECT_EQ(scene->getFranchisePages().shownCards().size(), 2u);
    scene->updateTab(CreateScriptScene::PAGE_TAB, 9);
    scene->initialize();
    EXPECT_EQ(scene->getTab(CreateScriptScene::PAGE_TAB), 1);

    // A selected franchise makes the script without a new one.
    GameManager& gm = engine.gameManager;
    const std::size_t franchises = gm.franchiseManager.franchises.size();
    scene->setName(QStringLiteral("Saga Zero"));
    scene->selectFranchise(ids[0]);
    scene->createScript();
    ASSERT_TRUE(pressPopup("CREATE"));
    EXPECT_EQ(popupTemplate(), "Success");
    EXPECT_EQ(gm.franchiseManager.franchises.size(), franchises);
    EXPECT_EQ(gm.movieManager.allMovies.back().second->franchiseID, ids[0]);
    pressPopup("OK");

    // Another studio's franchise, or one that no longer exists, is refused.
    engine.screenManager.openScreen("Create Script", player().studioID);
    frames(1);
    scene->setName(QStringLiteral("Trespass"));
    scene->selectFranchise(foreign.franchiseID);
    EXPECT_EQ(pressCreate(), std::string("Error: ") + CreateScriptScene::NOT_YOUR_FRANCHISE);
    scene->selectFranchise("NOSUCH");
    EXPECT_EQ(pressCreate(), std::string("Error: ") + CreateScriptScene::NOT_YOUR_FRANCHISE);
    // Back to a new franchise: the name field is asked for again.
    scene->newFranchise();
    EXPECT_TRUE(scene->isNewFranchise());
    EXPECT_EQ(pressCreate(), std::string("Error: ") + CreateScriptScene::NO_FRANCHISE_NAME);
}

TEST_F(CreateScriptSceneTest, RandomTitlesAreSafeToSave) {
    for (int i = 0; i < 20; ++i) {
        scene->randomTitle();
        EXPECT_FALSE(scene->getName().empty());
        EXPECT_EQ(scene->getName().find_first_of(",.[]{}\n"), std::string::npos) << scene->getName();
    }
    EXPECT_EQ(scene->nameText().toStdString(), scene->getName());
}

}  // namespace
}  // namespace backlot

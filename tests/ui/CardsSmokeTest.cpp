// Every record card, the general-information popup and the area chart drawn offscreen from real
// filler data: no QML warning allowed, one screenshot each under build/screenshots/.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <QQmlComponent>
#include <QQuickItem>

#include "TextFaults.h"
#include "UiTestSupport.h"
#include "core/Helper.h"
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
#include "ui/framework/ScriptPlayer.h"

namespace backlot {
namespace {

// Draws cards on a stage of its own that covers the game's screens. SetUp creates the records and
// the stage, a test fills CardViews from the records and hands them to show, and TearDown removes
// the stage and fails the test if a QML warning was raised on the way. Both show and column need
// the stage, so a test that deletes it must not use them afterwards.
class CardsSmokeTest : public ::testing::Test, public test::WindowFixture {
protected:
    void SetUp() override {
        // A fatal assertion inside showWindow would merely return from it; the wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(showWindow());

        GameManager& gm = engine.gameManager;
        Studio record;
        record.updateLogo(StudioLogo("Halcyon", 1, 2, 3, 4, 5, 0, 0, 1, 2));
        record.setCash(48.25);
        record.setPrestige(7);
        studio = gm.studioManager.addStudio(record);
        gm.gameInfo.setStudio(studio);
        movie = gm.movieManager.createMovie("The Tin Lantern");
        movie->setStudioID(studio->studioID);
        movie->setGenre(MovieGenre::Genre::Western);
        movie->updateStage(MovieStage::Stage::Release);
        movie->setWeeksLeft(3);
        movie->setReview(78);
        // Creates random actors until one has gender 1, which the person card calls an actress.
        // The null check comes first because there is no person before the first round. If 100
        // tries bring none, the assertion below ends the setup.
        for (int i = 0; i < 100 && (actress == nullptr || actress->gender != 1); ++i)
            actress = gm.personManager.createRandom(Person::Type::Actor, 38);
        ASSERT_EQ(actress->gender, 1);

        // A dimmed stage above the screens for the cards.
        QQmlComponent stage(engine.qmlEngine());
        stage.setData("import QtQuick\nimport qml\nRectangle { anchors.fill: parent; z: 100; color: Theme.background;"
                      " Column { objectName: \"Cards\"; x: 16; y: 16; width: parent.width - 32; spacing: 12 } }",
                      QUrl());
        ASSERT_TRUE(stage.isReady()) << stage.errorString().toStdString();
        backdrop = qobject_cast<QQuickItem*>(stage.create());
        ASSERT_NE(backdrop, nullptr);
        // Makes the stage part of the window's scene. This sets the visual parent and not the
        // owner, so TearDown has to delete the stage.
        backdrop->setParentItem(engine.window()->contentItem());
        column = ScriptPlayer::find(backdrop, QStringLiteral("Cards"));
        ASSERT_NE(column, nullptr);
    }
    void TearDown() override {
        // Deletes the stage and with it the cards, which are its QObject children. The warnings
        // are read after that, so those raised during destruction count too. Deleting null is
        // harmless for the test that has already removed the stage.
        delete backdrop;
        EXPECT_EQ(test::takeWarnings(), QStringList());
    }

    // Shows `view` in the QML card `file` below the previous ones.
    QQuickItem* show(const QString& file, CardView& view, const QVariantMap& extra = {}) {
        QQmlComponent component(engine.qmlEngine(), QUrl(QStringLiteral("qrc:/qml/") + file));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        QVariantMap props = extra;
        // The card gets a bare pointer, so the view must stay alive while the card is drawn; the
        // tests keep their views as locals. The card and width entries replace any of the same
        // name in extra.
        props.insert(QStringLiteral("card"), QVariant::fromValue<QObject*>(&view));
        props.insert(QStringLiteral("width"), column->width());
        // Sets the properties before creation completes, so the bindings find a card from the
        // start instead of null.
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(props));
        EXPECT_NE(item, nullptr);
        if (item) {
            // Two parents with different jobs: the QObject parent deletes the item together with
            // the stage, the visual parent places it in the column.
            item->setParent(backdrop);
            item->setParentItem(column);
        }
        return item;
    }
    // Gives a marker for an item that is not found, so a wrong path can be told from an empty
    // text.
    QString textOf(QQuickItem* card, const QString& path) {
        QQuickItem* item = ScriptPlayer::find(card, path);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    // The cards have no show transitions to wait for.
    void shot(const QString& name) { WindowFixture::shot(name, 10); }
    // The stage at the largest text size in all three looks: a screenshot of each, and every text whole
    // and in its place.
    void shotsAtTheLargestText(const QString& name) {
        engine.setTextScale(*std::max_element(Engine::TEXT_SCALES.begin(), Engine::TEXT_SCALES.end()));
        for (const auto& [variant, contrast, suffix] : {std::tuple{"Light", false, "_light"}, std::tuple{"Dark", false, "_dark"},
                                                        std::tuple{"Light", true, "_contrast"}}) {
            engine.theme.setVariant(QString::fromLatin1(variant));
            engine.theme.setHighContrast(contrast);
            shot(name + QStringLiteral("_large") + QLatin1String(suffix));
            EXPECT_EQ(test::textFaults(column), "") << name.toStdString() << suffix;
        }
        // Returns to the normal look, because a test may go on to take plain screenshots, as the
        // one with the rating panel does.
        engine.theme.setVariant(QStringLiteral("Light"));
        engine.theme.setHighContrast(false);
        engine.setTextScale(1.0);
    }

    Studio* studio = nullptr;
    Movie* movie = nullptr;
    Person* actress = nullptr;
    QQuickItem* backdrop = nullptr;
    QQuickItem* column = nullptr;
};

TEST_F(CardsSmokeTest, MovieCampaignAndPersonCards) {
    GameManager& gm = engine.gameManager;
    CardView movieCard, campaign, personCard;
    MovieCards::updateUICard(gm, *movie, movieCard.data);
    CampaignCards::updateUICard(gm, campaign.data, 2, false, [] {});
    PersonCards::updateUICard(engine, *actress, personCard.data);
    QQuickItem* m = show(QStringLiteral("MovieCard.qml"), movieCard);
    show(QStringLiteral("CampaignCard.qml"), campaign);
    QQuickItem* p = show(QStringLiteral("PersonCard.qml"), personCard);
    // A failed load in show is reported without ending the test, so this stops before a null card
    // is used.
    ASSERT_TRUE(m && p);
    EXPECT_EQ(textOf(m, QStringLiteral("Name")), QStringLiteral("The Tin Lantern"));
    // The movie was set to 3 weeks left; the card shows one fewer.
    EXPECT_EQ(textOf(m, QStringLiteral("Values/WeeksLeft/Value")), QStringLiteral("2"));
    EXPECT_FALSE(ScriptPlayer::find(m, QStringLiteral("Values/Salary"))->isVisible());
    EXPECT_EQ(textOf(p, QStringLiteral("Info")).toStdString(), "Actress | 38");
    shot(QStringLiteral("cards_movie_campaign_person"));
    shotsAtTheLargestText(QStringLiteral("cards_movie_campaign_person"));
}

TEST_F(CardsSmokeTest, PersonPanelsStudioFranchiseAndAwardCards) {
    GameManager& gm = engine.gameManager;
    CardView info, rating, studioCard, franchiseCard, awardCard;
    PersonCards::updateInfoPanel(engine, *actress, info.data);
    PersonCards::updateRatingPanel(engine, *actress, rating.data);
    StudioCards::updateUICard(engine, studioCard, *studio);
    // Made without a studio, hence the N/A checked below.
    Franchise* franchise = gm.franchiseManager.createFranchise("Lantern Saga");
    FranchiseCards::updateUICard(gm, franchise, franchiseCard.data);
    AwardInfo award;
    award.create(2, actress->personID, movie->movieID, 3, AwardInfo::Status::Winner, AwardInfo::Category::Actress);
    AwardCards::updateCard(engine, awardCard.data, award);

    show(QStringLiteral("PersonInfoPanel.qml"), info);
    QQuickItem* s = show(QStringLiteral("StudioCard.qml"), studioCard);
    QQuickItem* f = show(QStringLiteral("FranchiseCard.qml"), franchiseCard);
    show(QStringLiteral("AwardCard.qml"), awardCard);
    ASSERT_TRUE(s && f);
    // Prestige 7 from SetUp shows the fourth star but not the fifth.
    EXPECT_TRUE(ScriptPlayer::find(s, QStringLiteral("Stars/Star4"))->isVisible());
    EXPECT_FALSE(ScriptPlayer::find(s, QStringLiteral("Stars/Star5"))->isVisible());
    EXPECT_EQ(textOf(f, QStringLiteral("Studio")), QStringLiteral("N/A"));
    shot(QStringLiteral("cards_panels_studio_franchise_award"));
    shotsAtTheLargestText(QStringLiteral("cards_panels_studio_franchise_award"));

    // The rating panel and the studio panel on a stage of their own.
    for (QQuickItem* child : column->childItems()) child->setVisible(false);
    // A Column leaves no room for hidden items, so the rating panel moves up to the top of the
    // stage.
    show(QStringLiteral("RatingPanel.qml"), rating);
    CardView panel;
    StudioCards::updateInfoPanel(engine, panel, *studio);
    // The same QML file draws the card and the panel; the panel property selects the panel form,
    // where Movies is visible.
    QQuickItem* sp = show(QStringLiteral("StudioCard.qml"), panel, {{QStringLiteral("panel"), true}});
    ASSERT_TRUE(sp);
    EXPECT_TRUE(ScriptPlayer::find(sp, QStringLiteral("Movies"))->isVisible());
    shot(QStringLiteral("cards_rating_and_studio_panel"));
    shotsAtTheLargestText(QStringLiteral("cards_rating_and_studio_panel"));
}

TEST_F(CardsSmokeTest, EveryGenreIcon) {
    QQmlComponent component(engine.qmlEngine(), QUrl(QStringLiteral("qrc:/qml/GenreIcon.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    QQmlComponent flow(engine.qmlEngine());
    flow.setData("import QtQuick\nFlow { spacing: 10 }", QUrl());
    auto* row = qobject_cast<QQuickItem*>(flow.create());
    ASSERT_NE(row, nullptr);
    row->setParent(backdrop);
    row->setParentItem(column);
    row->setWidth(column->width());
    for (int g = 0; g < MovieGenre::COUNT; ++g) {
        // The table is indexed by the genre's number, so its order must follow the enum.
        const MovieCards::GenreIcon& icon = MovieCards::GENRE_ICONS[static_cast<std::size_t>(g)];
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("topColor"), QString::fromLatin1(icon.top)},
             {QStringLiteral("bottomColor"), QString::fromLatin1(icon.bottom)},
             {QStringLiteral("source"), QString::fromStdString(MovieCards::iconImage(static_cast<MovieGenre::Genre>(g)))}}));
        ASSERT_NE(item, nullptr);
        // The row owns the icons and is itself owned by the stage, so deleting the stage frees
        // them all.
        item->setParent(row);
        item->setParentItem(row);
    }
    shot(QStringLiteral("cards_genre_icons"));
}

TEST_F(CardsSmokeTest, AreaChartOfAWeeklySeries) {
    QQmlComponent component(engine.qmlEngine(), QUrl(QStringLiteral("qrc:/qml/AreaChart.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    QVariantList weeks{12.5, 30.2, 22.0, 14.8, 9.1, 5.5, 2.0, 0.8};
    // Takes the column's width up front, since a Column positions its children but does not size
    // them.
    auto* chart = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("values"), weeks}, {QStringLiteral("width"), column->width()}}));
    ASSERT_NE(chart, nullptr);
    chart->setParent(backdrop);
    chart->setParentItem(column);
    shot(QStringLiteral("chart_weekly_box_office"));
    QQuickItem* area = ScriptPlayer::find(chart, QStringLiteral("Plot/Area"));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible());
}

TEST_F(CardsSmokeTest, GeneralInformationPopupFromTheHeaderAndTheHub) {
    // The stage would cover the screens. The pointer is set to null so that TearDown does not
    // delete it twice, and column dangles from here on.
    delete backdrop;
    backdrop = nullptr;
    engine.gameManager.gameInfo.week = 4;  // week 5 of the year: winter starts next week
    // Their first-visit help is not in the way.
    engine.gameManager.gameInfo.checkHelpScreen("MainGame");
    // The hub is opened first so that back() further down leads from Save Game to it.
    engine.screenManager.openScreen("Main Game");
    engine.screenManager.openScreen("Save Game");
    frames(5);
    QQuickItem* overview = ScriptPlayer::find(engine.window()->contentItem(), QStringLiteral("Save Game/Overview"));
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    // Triggers the item's clicked signal by name, without a mouse event; the call returns false if
    // there is no such signal.
    ASSERT_TRUE(QMetaObject::invokeMethod(overview, "clicked"));
    frames(2);
    Popup* popup = engine.popupManager.GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title().toStdString(), "General Information");
    EXPECT_EQ(popup->message().toStdString(), "");
    EXPECT_EQ(popup->labels(), QStringList{QStringLiteral("OK")});
    // The message is empty because the figures sit in the popup's content; the cast gives null if
    // that is not a CardView.
    auto* content = qobject_cast<CardView*>(popup->content());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->data.text("Dates/0"), "Winter");
    EXPECT_EQ(content->data.text("Dates/0/Weeks"), "This week");  // the winter bonus is paid now
    EXPECT_EQ(content->data.text("Cash"), Helper::formatMoney(48.25));
    shot(QStringLiteral("popup_general_information"));
    popup->press(0);
    frames(2);
    EXPECT_EQ(engine.popupManager.GetPopup(), nullptr);

    // The hub's own overview button opens the same popup.
    engine.screenManager.back();
    frames(5);
    ASSERT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    // Presses the hub's button by its name through the meta-object, which needs press to be
    // invokable.
    ASSERT_TRUE(QMetaObject::invokeMethod(engine.screenManager.getScreen("Main Game"), "press",
                                          Q_ARG(QString, QStringLiteral("Information"))));
    ASSERT_NE(engine.popupManager.GetPopup(), nullptr);
    EXPECT_EQ(engine.popupManager.GetPopup()->title().toStdString(), "General Information");
    frames(2);
}

}  // namespace
}  // namespace backlot

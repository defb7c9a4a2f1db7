// The genre trends screen: the genres by popularity, their icons, and the rounding of the figures.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "ui/cards/MovieCards.h"
#include "ui/screens/GenreTrendsScreen.h"

namespace backlot {
namespace {

// Reads the genre cards by position and compares names, percentages and order with the game's
// popularity figures. Each test opens the screen itself, because the second one has to set its
// trends before the cards are built.
class GenreTrendsScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::foundGame(engine.gameManager, "Foo"));
    }
    // Reads through the trends pointer, so a test must assign it from open() before calling this
    // or value().
    std::string name(std::size_t i) const { return trends->getCard(i).data.text("Name"); }
    std::string value(std::size_t i) const { return trends->getCard(i).data.text("Trend/Value"); }

    GenreTrendsScreen* trends = nullptr;
};

TEST_F(GenreTrendsScreenTest, ANewGameListsEveryGenreMostPopularFirst) {
    trends = &open<GenreTrendsScreen>("Genre Trends");
    // The help shows by itself the first time only.
    EXPECT_EQ(popupTemplate(), "Help");
    EXPECT_EQ(popupMessage(), GenreTrendsScreen::HELP);
    pressPopup("OK");
    // Stops the test on a wrong count, as the checks below index up to card 15.
    ASSERT_EQ(trends->getOrder().size(), static_cast<std::size_t>(MovieGenre::COUNT));
    EXPECT_EQ(name(0), "Adventure");
    EXPECT_EQ(value(0), "95%");
    EXPECT_EQ(name(15), "Musical");
    EXPECT_EQ(value(15), "45%");
    const GenrePopularity& popularity = engine.gameManager.gameInfo.genrePopularity;
    // Neighbours may be equal, so genres with the same trend can stand in either order.
    for (std::size_t i = 1; i < trends->getOrder().size(); ++i)
        EXPECT_GE(popularity.getTrend(trends->getOrder()[i - 1]), popularity.getTrend(trends->getOrder()[i]));
    EXPECT_EQ(trends->getCard(0).data.get("Logo")->image, MovieCards::iconImage(MovieGenre::Genre::Adventure));
    EXPECT_EQ(trends->cardList().size(), MovieGenre::COUNT);

    engine.screenManager.back();
    frames(1);
    engine.screenManager.openScreen("Genre Trends");
    frames(1);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(GenreTrendsScreenTest, FiguresRoundHalvesToEvenAndFollowTheDrift) {
    GenrePopularity& popularity = engine.gameManager.gameInfo.genrePopularity;
    // These halves are exact in binary, so they are true ties: 99.5 goes to 100, 62.5 to 62 and
    // 63.5 to 64. Rounding halves up would give 63 for the second.
    popularity.setTrend(static_cast<int>(MovieGenre::Genre::Noir), 99.5);
    popularity.setTrend(static_cast<int>(MovieGenre::Genre::Horror), 62.5);
    popularity.setTrend(static_cast<int>(MovieGenre::Genre::Crime), 63.5);
    popularity.setTrend(static_cast<int>(MovieGenre::Genre::Western), 0.4);
    trends = &open<GenreTrendsScreen>("Genre Trends");
    EXPECT_EQ(name(0), "Noir");
    EXPECT_EQ(value(0), "100%");
    // Looks a genre up by name because its position depends on the other trends. A missing genre
    // gives an empty string, which fails the comparison.
    const auto find = [this](const std::string& genre) {
        for (std::size_t i = 0; i < trends->getOrder().size(); ++i)
            if (name(i) == genre) return value(i);
        return std::string();
    };
    EXPECT_EQ(find("Horror"), "62%");
    EXPECT_EQ(find("Crime"), "64%");
    EXPECT_EQ(name(15), "Western");
    EXPECT_EQ(value(15), "0%");
}

}  // namespace
}  // namespace backlot

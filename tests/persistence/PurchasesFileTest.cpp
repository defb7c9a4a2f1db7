/*
 * Checks the text form of film purchase prices against a small hand-built game. The fixture
 * registers a PLAYER studio, and each test adds films, sets their purchase field, then calls
 * PurchasesFile to write, read or fill in prices. Results are read from the same Movie objects, so
 * purchases are reset between writing and reading back.
 */
#include "persistence/PurchasesFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "movies/Movie.h"

using namespace backlot;
using namespace std::string_literals;

namespace {

class PurchasesFileTest : public ::testing::Test {
protected:
    PurchasesFileTest() : gm(prefs) {
        Studio s;
        s.setID("PLAYER");
        gm.gameInfo.setStudio(gm.studioManager.addStudio(s));
    }
    Movie* add(const std::string& id, bool players) {
        auto movie = std::make_unique<Movie>();
        movie->create(id);
        // Taken before the move, because the movie manager owns the film afterwards; the pointer
        // is used while gm lives.
        Movie* raw = movie.get();
        EXPECT_TRUE(gm.movieManager.addMovie(std::move(movie)));
        if (players) gm.gameInfo.studio->addMovie(id, false);
        return raw;
    }
    // Declared before gm, whose constructor receives it.
    MemoryPreferences prefs;
    GameManager gm;
};

TEST_F(PurchasesFileTest, PricesReadBackAndADamagedFileChangesNothing) {
    Movie* bought = add("A1", true);
    Movie* old = add("B2", true);
    Movie* made = add("C3", true);
    bought->purchase = Purchase{true, 12000, 11020, 0};
    old->purchase = Purchase{false, 0, 0, 0};
    const std::string text = PurchasesFile::text(gm);
    // C3 has no purchase and so gets no line, while B2, whose price is not known, gets a question
    // mark.
    EXPECT_EQ(text, "PURCHASES,1\nA1,12000,11020,0\nB2,?\n");
    for (Movie* m : {bought, old}) m->purchase.reset();

    // Most cases put the bad line after two good ones, so a reader that applied prices line by
    // line would leave A1 set.
    for (const std::string& damaged : {std::string(), "PURCHASES,2\nA1,1,2,3\n"s, text + "A1,1,2\n", text + "A1,x,2,3\n",
                                      text + "A1,-1,2,3\n", text + "A1,?,1\n"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(PurchasesFile::read(gm, damaged));
        for (Movie* m : {bought, old, made}) EXPECT_FALSE(m->purchase) << m->movieID;
    }
    ASSERT_TRUE(PurchasesFile::read(gm, text + "ZZ,1,2,3\n"));  // a movie that is gone is skipped
    EXPECT_EQ(bought->purchase, (Purchase{true, 12000, 11020, 0}));
    EXPECT_EQ(old->purchase, (Purchase{false, 0, 0, 0}));
    EXPECT_FALSE(made->purchase);
    EXPECT_EQ(PurchasesFile::text(gm), text);
}

TEST_F(PurchasesFileTest, WithoutAFileOnlyThePlayersFilmsMayHaveAnUnkeptPrice) {
    Movie* mine = add("A1", true);
    Movie* known = add("B2", true);
    Movie* rivals = add("C3", false);
    known->purchase = Purchase{true, 5000, 0, 0};
    // Fills in only the player's film without a purchase: B2 keeps its 5000 and the rival's C3
    // stays empty.
    PurchasesFile::markUnknown(gm);
    EXPECT_EQ(mine->purchase, (Purchase{false, 0, 0, 0}));
    EXPECT_EQ(known->purchase, (Purchase{true, 5000, 0, 0}));
    EXPECT_FALSE(rivals->purchase);
}

}  // namespace

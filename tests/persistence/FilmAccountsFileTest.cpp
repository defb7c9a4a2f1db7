/*
 * Writes film accounts to text, reads them back into the same GameManager and compares the two
 * states. The fixture owns the manager and its films, and the test works through raw pointers to
 * them. The steps build on each other: the text taken first is the base for the damaged variants
 * and for the final reload.
 */
#include "persistence/FilmAccountsFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "movies/Movie.h"

using namespace backlot;
using namespace std::string_literals;

namespace {

class FilmAccountsFileTest : public ::testing::Test {
protected:
    FilmAccountsFileTest() : gm(prefs) {}
    // The manager takes ownership, so the returned pointer is good only while the film stays in
    // it.
    Movie* add(const std::string& id) {
        auto movie = std::make_unique<Movie>();
        movie->create(id);
        Movie* raw = movie.get();
        EXPECT_TRUE(gm.movieManager.addMovie(std::move(movie)));
        return raw;
    }
    // Members are built in declaration order, so prefs must stand before gm, whose constructor
    // receives it.
    MemoryPreferences prefs;
    GameManager gm;
};

TEST_F(FilmAccountsFileTest, SharesReadBackToTheLastBitAndADamagedFileChangesNothing) {
    Movie* paid = add("A1");
    Movie* older = add("B2");
    Movie* none = add("C3");
    // Sums of weekly shares that no thousandth or printed decimal holds exactly.
    paid->account = {true, 3, 0.1 + 0.2 + 12.3456789012345, 0.5};
    older->account = {false, 1, 1.0 / 3, 0};
    const FilmAccount paidAccount = paid->account, olderAccount = older->account;
    const std::string text = FilmAccountsFile::text(gm);
    EXPECT_EQ(text.substr(0, 14), "ACCOUNTS,1\nA1,");
    EXPECT_EQ(text.find("C3"), std::string::npos);  // a movie with nothing in its account is left out

    for (const std::string& damaged : {std::string(), "ACCOUNTS,2\nA1,1,2,0\n"s, text + "A1,1,2\n", text + "A1,x,2,0\n",
                                      text + "A1,-1,2,0\n", text + "A1,1,2,-0.5\n", text + "A1,1,nan,0\n",
                                      text + "A1,1,2,0,!\n"}) {
        SCOPED_TRACE(damaged);
        // A successful read resets C3, which the text omits, so surviving sevens show that a
        // rejected read altered nothing here, even after valid leading lines.
        none->account = {true, 7, 7, 7};
        EXPECT_FALSE(FilmAccountsFile::read(gm, damaged));
        EXPECT_EQ(none->account, (FilmAccount{true, 7, 7, 7}));
    }
    // Cleared first, so matching values can only come from the text.
    for (Movie* m : {paid, older}) m->account = {};
    ASSERT_TRUE(FilmAccountsFile::read(gm, text + "ZZ,1,2,0\n"));  // a movie that is gone is skipped
    EXPECT_EQ(paid->account, paidAccount);
    EXPECT_EQ(older->account, olderAccount);
    EXPECT_EQ(none->account, FilmAccount{});  // not in the file: nothing paid yet
    EXPECT_EQ(FilmAccountsFile::text(gm), text);

    FilmAccountsFile::markUnknown(gm);
    for (Movie* m : {paid, older, none}) EXPECT_EQ(m->account, (FilmAccount{false, 0, 0, 0})) << m->movieID;
}

}  // namespace

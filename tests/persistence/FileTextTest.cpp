#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/FileText.h"
#include "persistence/SaveDigest.h"
#include "persistence/SideFileTie.h"

using namespace backlot;

namespace {

// A body of a few megabytes, so that its checksum is taken in several pieces, with a movies marker.
std::string largeBody() {
    std::string body = ":GAMEINFO\nStudio,1,2\n:MOVIES\n";
    for (int k = 0; body.size() < (std::size_t{3} << 20); ++k) body += "M" + std::to_string(k * 7919) + ",a title,3.125\n";
    return body;
}

// The text cut at the given places, as a save writes its pieces.
FileText cut(std::string_view text, const std::vector<std::size_t>& at) {
    FileText pieces;
    std::size_t from = 0;
    for (const std::size_t to : at) {
        pieces.add(text.substr(from, to - from));
        from = to;
    }
    return pieces.add(text.substr(from));
}

}  // namespace

TEST(FileTextTest, TheTieAndTheDigestOfATextDoNotDependOnWhereItIsCut) {
    const std::string body = largeBody();
    const std::size_t movies = body.find(":MOVIES");
    const std::string tie = SideFileTie::line(body);
    const std::uint64_t digest = SaveDigest::ofRegistries(body);
    // Cuts inside a 32-byte block, at a block's edge, at the marker's line and across the checksum's
    // pieces of 512 KB.
    const std::vector<std::vector<std::size_t>> cuts = {
        {1}, {movies}, {movies + 3, movies + 4, movies + 40}, {31, 32, 64, 95}, {(std::size_t{512} << 10) - 1},
        {100000, 600000, 1048576, 1048577, 2500000}};
    for (const auto& at : cuts) {
        SCOPED_TRACE(testing::PrintToString(at));
        const FileText pieces = cut(body, at);
        EXPECT_EQ(pieces.joined(), body);
        EXPECT_EQ(SideFileTie::line(pieces), tie);
        EXPECT_EQ(SideFileTie::line(pieces, true), tie);
        // The marker is looked for within a piece; a save never cuts it.
        if (at.front() != movies + 3) {
            EXPECT_EQ(SaveDigest::ofRegistries(pieces), digest);
        }
    }
}

TEST(FileTextTest, TheDigestChangesWithTheRegistriesButNotWithTheGameStateBlock) {
    const std::string body = largeBody();
    const std::uint64_t digest = SaveDigest::ofRegistries(body);
    std::string restamped = body;
    restamped.replace(restamped.find("1,2"), 3, "9,2");
    EXPECT_EQ(SaveDigest::ofRegistries(restamped), digest);
    for (const std::size_t at : {body.find(":MOVIES") + 8, body.size() / 2, body.size() - 1, body.size() - 33}) {
        std::string changed = body;
        changed[at] = changed[at] == 'x' ? 'y' : 'x';
        EXPECT_NE(SaveDigest::ofRegistries(changed), digest) << "byte " << at;
    }
    EXPECT_NE(SaveDigest::ofRegistries(body + "M1,one more,1.000\n"), digest);
    EXPECT_NE(SaveDigest::ofRegistries(body.substr(0, body.size() - 1)), digest);
    // Without the marker only the game state counts.
    EXPECT_EQ(SaveDigest::ofRegistries("no marker\n"), SaveDigest::ofRegistries(""));
}

TEST(FileTextTest, AHeadStopsInsideTheRightPiece) {
    const FileText text = FileText("abc").add("").add("defg").add("h");
    EXPECT_EQ(text.size(), 8u);
    EXPECT_EQ(text.pieces().size(), 3u) << "an empty piece is not kept";
    for (const auto& [bytes, expected] : std::vector<std::pair<std::size_t, std::string>>{
             {0, ""}, {2, "ab"}, {3, "abc"}, {5, "abcde"}, {8, "abcdefgh"}, {20, "abcdefgh"}})
        EXPECT_EQ(text.head(bytes).joined(), expected) << bytes;
}

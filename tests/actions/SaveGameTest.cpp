/*
 * Tests saving in its three kinds, Named, Quick and Auto: which names are refused and which folder
 * is written. Quick and Auto derive their target from the game's own save name, so a Named save,
 * which changes that name, also changes where they write next. The folders are real ones in the
 * fixture's data directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../TestWorld.h"
#include "../world/WorldFixture.h"
#include "actions/SaveGame.h"
#include "studios/StudioLogo.h"

namespace backlot::test {
namespace {

using Kind = SaveGame::Kind;
using Refusal = SaveGame::Refusal;

class SaveGameTest : public WorldFixture {};

TEST_F(SaveGameTest, RefusalsOfEachKind) {
    struct Case {
        Kind kind;
        std::string name;
        bool busy;
        Refusal refusal;
    };
    const Case cases[] = {
        {Kind::Named, "Foo", false, Refusal::None},
        {Kind::Named, "", false, Refusal::BadName},
        {Kind::Named, "Foo_AutoSave", false, Refusal::BadName},  // a row name of an auto-save
        {Kind::Named, "two words", false, Refusal::BadName},
        {Kind::Named, std::string(SaveManager::MAX_SAVE_NAME_BYTES + 1, 'a'), false, Refusal::BadName},
        // The quick- and auto-save ignore a name: they use the game's own.
        {Kind::Quick, "", false, Refusal::None},
        {Kind::Auto, "two words", false, Refusal::None},
        {Kind::Named, "Foo", true, Refusal::Busy},
        {Kind::Quick, "", true, Refusal::Busy},
    };
    for (const Case& c : cases) {
        // Sets only the flag of a running save; no save is started.
        gm->saveManager.setSaving(c.busy);
        EXPECT_EQ(SaveGame::check(*gm, c.kind, c.name), c.refusal) << c.name;
    }
    // The last case left the flag set, and a save asked for now would be refused as Busy.
    gm->saveManager.setSaving(false);
}

TEST_F(SaveGameTest, EachKindWritesItsOwnFolderAndANamedSaveRenamesTheGame) {
    // Gives the game the name "Foo", from which the quick and auto targets are built.
    ASSERT_TRUE(test::foundGame(*gm, "Foo", test::namedLogo("Acme")));
    EXPECT_EQ(SaveGame::target(*gm, Kind::Quick), "Foo_QuickSave");
    EXPECT_EQ(SaveGame::target(*gm, Kind::Auto), "Foo_AutoSave");
    ASSERT_TRUE(SaveGame::now(*gm, Kind::Quick));
    ASSERT_TRUE(SaveGame::now(*gm, Kind::Auto));
    EXPECT_TRUE(std::filesystem::is_directory(data / "SAVE_Foo_QuickSave"));
    EXPECT_TRUE(std::filesystem::is_directory(data / "SAVE_Foo_AutoSave"));

    ASSERT_TRUE(SaveGame::now(*gm, Kind::Named, "Bar"));
    EXPECT_EQ(gm->gameInfo.saveName, "Bar");
    EXPECT_TRUE(std::filesystem::is_directory(data / "SAVE_Bar"));
    EXPECT_EQ(SaveGame::target(*gm, Kind::Auto), "Bar_AutoSave");
    // The flag must be clear once the saves have returned, or the next check would answer Busy.
    EXPECT_FALSE(gm->saveManager.saving());
}

TEST_F(SaveGameTest, ADamagedFolderStillCountsAsASaveOfThatName) {
    // No readable summary inside: the folder is there all the same, and saving over it must ask.
    std::filesystem::create_directories(data / "SAVE_Broken");
    // The two answers differ here, so getInfo cannot be used to ask whether a name is taken.
    EXPECT_TRUE(SaveGame::exists(*gm, "Broken"));
    EXPECT_FALSE(gm->saveManager.getInfo("Broken").has_value());
}

}  // namespace
}  // namespace backlot::test

// The save and load screens and the main menu's continue: rows, the save-name rules and the
// overwrite question, deleting, loading with its progress and its failure reasons.
#include <gtest/gtest.h>

#include <QFile>

#include "ScreensTestSupport.h"
#include "actions/FoundStudio.h"
#include "actions/SaveGame.h"
#include "ui/screens/LoadGameScreen.h"
#include "ui/screens/MainGameScreen.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/SaveGameScreen.h"

namespace backlot {
namespace {

// Drives the save, load and main menu screens over real save folders in the fixture's data folder.
// Tests first write, damage or remove folders, then open a screen, so that its rows come from what
// is on disk. A click either brings up a popup that needs an answer or starts a background job.
// Such a job shows a progress popup at first, and its outcome may be read only after waitJobs has
// let it finish.
class SaveLoadScreensTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override { prefs.setString("MainGame", "true"); }
    // A game "Foo" saved at once, as the new-game screen leaves it.
    void foundFoo() {
        // ASSERT works only in a function returning void, and a failure ends this helper, not the
        // test that called it.
        ASSERT_TRUE(FoundStudio::now(engine.gameManager, StudioLogo("Halcyon", 2, 0, 1, 1, 1, 0, 0, 0, 0), 75, "Foo"));
    }
    // Each save has its own folder with the prefix "SAVE_", so path("Gone", "save.vrel") ends in
    // SAVE_Gone/save.vrel.
    std::string path(const std::string& saveName, const char* file) const {
        return dir.filePath(QString::fromStdString("SAVE_" + saveName + "/" + file)).toStdString();
    }
};

TEST_F(SaveLoadScreensTest, WithoutSavesBothListsAreEmptyAndTheMenuCannotContinue) {
    MainMenuScreen& menu = screen<MainMenuScreen>("Main Menu");
    EXPECT_FALSE(menu.hasSaves());
    EXPECT_TRUE(menu.continueLogo().empty());
    // Without a save both calls must do nothing: no popup, no job, and the menu stays the current
    // screen.
    menu.continueGame();
    menu.loadGame();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(menu.isLoading());
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Menu");
    EXPECT_TRUE(open<LoadGameScreen>("Load Game").isEmpty());
    EXPECT_TRUE(open<SaveGameScreen>("Save Game").isEmpty());
}

TEST_F(SaveLoadScreensTest, RowsNameEachKindAndTheMenuContinuesTheNewest) {
    foundFoo();
    ASSERT_TRUE(SaveGame::now(engine.gameManager, SaveGame::Kind::Auto));
    LoadGameScreen& load = open<LoadGameScreen>("Load Game");
    ASSERT_FALSE(load.isEmpty());
    const QVariantList rows = load.rowList();
    ASSERT_EQ(rows.size(), 2);
    // Both were written within the same second, so either may come first.
    const bool autoFirst = rows[0].toMap()["name"].toString() == QStringLiteral("Foo_AutoSave");
    const QVariantMap first = rows[autoFirst ? 0 : 1].toMap();
    EXPECT_EQ(first["name"].toString().toStdString(), "Foo_AutoSave");
    EXPECT_EQ(first["caption"].toString().toStdString(), "Foo (AutoSave)");
    EXPECT_EQ(first["week"].toInt(), 1);
    EXPECT_EQ(first["year"].toInt(), 1);
    // The studio's full name is the typed "Halcyon" plus the surname at index 2, the number
    // foundFoo gives the logo.
    EXPECT_EQ(first["studio"].toString().toStdString(), "Halcyon " + engine.gameManager.studioLogoManager.getSurname(2));
    EXPECT_FALSE(first["size"].toString().isEmpty());
    // The logo travels inside the variant as a plain QObject pointer and has to be cast back
    // before it can be asked whether it is empty.
    EXPECT_FALSE(qobject_cast<LogoDrawing*>(first["logo"].value<QObject*>())->empty());
    EXPECT_EQ(rows[autoFirst ? 1 : 0].toMap()["caption"].toString().toStdString(), "Foo");

    // With only the auto-save left, continue loads its folder.
    ASSERT_TRUE(QDir(dir.filePath("SAVE_Foo")).removeRecursively());
    // Opening the menu again and running one frame lets it look at the folders as they are after
    // the removal.
    engine.screenManager.openScreen("Main Menu");
    frames(1);
    MainMenuScreen& menu = screen<MainMenuScreen>("Main Menu");
    ASSERT_TRUE(menu.hasSaves());
    EXPECT_EQ(menu.continueStudio().toStdString(), "Foo (AutoSave)");
    // A different name in memory makes the last check meaningful: "Foo" can be there only because
    // the load brought it back. It also comes back without the "_AutoSave" of the folder.
    engine.gameManager.gameInfo.setSaveName("Other");
    menu.continueGame();
    // The job has been started but not waited for, so the loading state and its popup can still be
    // seen.
    EXPECT_TRUE(menu.isLoading());
    EXPECT_EQ(popupTitle(), "Loading Save");
    EXPECT_EQ(popupMessage(), "Please wait while your save is loaded");
    ASSERT_TRUE(waitJobs());
    EXPECT_FALSE(menu.isLoading());
    EXPECT_EQ(menu.getStatus(), LoadingStatus::LOADING_GENERAL);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    EXPECT_EQ(engine.gameManager.gameInfo.saveName, "Foo");
}

TEST_F(SaveLoadScreensTest, SaveNameRules) {
    foundFoo();
    ASSERT_TRUE(SaveGame::now(engine.gameManager, SaveGame::Kind::Quick));
    SaveGameScreen& save = open<SaveGameScreen>("Save Game");
    struct Case {
        std::string name;
        std::string message;
    };
    // One case for each way a name is refused. "a{b}" breaks the letters-and-numbers rule as well,
    // yet it gets the message listing the characters, so that check comes first. The empty name
    // has its own message.
    const Case cases[] = {
        {"Foo_QuickSave", "Save name can only contain letters and numbers"},  // a quick-save row's save button
        {"a{b}", "Save names cannot contain the following characters: '[', ']', '{', '}', or ','"},
        {"", "Sorry, you must enter a name for the save"},
        {"two words", "Save name can only contain letters and numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save.saveClick(QString::fromStdString(c.name));
        EXPECT_EQ(popupTemplate(), "Error");
        EXPECT_EQ(popupMessage(), c.message);
        // Each error is closed before the next name is tried, so the popup read next belongs to
        // that name.
        ASSERT_TRUE(pressPopup("OK"));
    }
    EXPECT_FALSE(save.isSaving());

    // The prompt's text goes through the same rules.
    save.openSavePrompt();
    EXPECT_EQ(popupTemplate(), "Save");
    EXPECT_EQ(popupTitle(), "Save Game");
    EXPECT_EQ(popupMessage(), "Enter a name for your save");
    popup()->setInputText(QStringLiteral("Bar"));
    ASSERT_TRUE(pressPopup("SAVE"));
    EXPECT_EQ(popupTitle(), "Saving Game");
    // Until the job ends the popup is the progress one; the success popup takes its place
    // afterwards.
    ASSERT_TRUE(waitJobs());
    EXPECT_EQ(popupTemplate(), "Success");
    EXPECT_EQ(popupMessage(), "Your game was successfully saved");
    EXPECT_TRUE(folderExists("Bar"));
    EXPECT_EQ(engine.gameManager.gameInfo.saveName, "Bar");  // later auto-saves follow the new name
    // The list is read without opening the screen again, so a finished save must refresh the rows
    // itself.
    EXPECT_EQ(save.rowNames().front(), "Bar");
    ASSERT_TRUE(pressPopup("OK"));
}

TEST_F(SaveLoadScreensTest, AnAutoSaveAloneAsksAndConfirmingWritesThePlainSave) {
    foundFoo();
    ASSERT_TRUE(SaveGame::now(engine.gameManager, SaveGame::Kind::Auto));
    // Leaves Foo_AutoSave as the only folder, so no plain save named "Foo" exists when the name is
    // clicked.
    ASSERT_TRUE(QDir(dir.filePath("SAVE_Foo")).removeRecursively());
    SaveGameScreen& save = open<SaveGameScreen>("Save Game");
    EXPECT_EQ(save.rowNames(), (std::vector<std::string>{"Foo_AutoSave"}));
    save.saveClick(QStringLiteral("Foo"));
    // The question comes although SAVE_Foo is absent: an auto-save of the same game is enough to
    // count the name as taken.
    EXPECT_EQ(popupTemplate(), "Warning");
    EXPECT_EQ(popupTitle(), "Warn");
    EXPECT_EQ(popupMessage(), "A file with this name already exsits. Do you want to overwrite it?");
    ASSERT_TRUE(pressPopup("OVERWRITE"));
    ASSERT_TRUE(waitJobs());
    EXPECT_TRUE(folderExists("Foo"));
    // Confirming writes the plain folder next to the auto-save and does not replace it.
    EXPECT_TRUE(folderExists("Foo_AutoSave"));
    EXPECT_EQ(save.rowNames(), (std::vector<std::string>{"Foo", "Foo_AutoSave"}));
}

TEST_F(SaveLoadScreensTest, DeletingAnAutoSaveRemovesOnlyThatFolder) {
    foundFoo();
    ASSERT_TRUE(SaveGame::now(engine.gameManager, SaveGame::Kind::Auto));
    LoadGameScreen& load = open<LoadGameScreen>("Load Game");
    load.deleteSaveClick(QStringLiteral("Foo_AutoSave"));
    EXPECT_EQ(popupTemplate(), "Warning");
    EXPECT_EQ(popupMessage(), "Are you sure you want to delete this file? This canont be undone");
    // Cancelling must leave the folder alone, so the deletion has to be asked for a second time
    // below.
    ASSERT_TRUE(pressPopup("CANCEL"));
    EXPECT_TRUE(folderExists("Foo_AutoSave"));

    load.deleteSaveClick(QStringLiteral("Foo_AutoSave"));
    ASSERT_TRUE(pressPopup("DELETE"));
    // A deletion that works closes the question without any further message; only a failure brings
    // up another popup.
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(folderExists("Foo_AutoSave"));
    EXPECT_TRUE(folderExists("Foo"));
    EXPECT_EQ(load.rowNames(), (std::vector<std::string>{"Foo"}));

    // A folder that is gone already: the error, and the row stays.
    ASSERT_TRUE(QDir(dir.filePath("SAVE_Foo")).removeRecursively());
    // The screen has not been opened again, so its list still offers the row although the folder
    // has just been removed.
    load.deleteSaveClick(QStringLiteral("Foo"));
    ASSERT_TRUE(pressPopup("DELETE"));
    EXPECT_EQ(popupTemplate(), "Error");
    EXPECT_EQ(popupMessage(), "There was an error deleting this save");
}

TEST_F(SaveLoadScreensTest, AFailedLoadNamesItsReason) {
    foundFoo();
    // Two more saves of the same game, each damaged in its own way below, while "Foo" stays intact
    // for the last step.
    ASSERT_TRUE(engine.gameManager.saveManager.saveFile("Broken"));
    ASSERT_TRUE(engine.gameManager.saveManager.saveFile("Gone"));
    // A movie line that cannot be read, and a save whose body is missing.
    {
        QFile file(QString::fromStdString(path("Broken", "save.vrel")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const qsizetype at = text.indexOf(":MOVIES");
        ASSERT_GE(at, 0);
        // The bad line goes right behind the line break that ends the :MOVIES heading, so it is
        // the first thing read as a movie.
        text.insert(text.indexOf('\n', at) + 1, "this is not a movie\n");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Only the body is removed; the folder stays, which separates a save with a missing file from
    // one that does not exist.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path("Gone", "save.vrel"))));

    LoadGameScreen& load = open<LoadGameScreen>("Load Game");
    // Each save is paired with the reason that has to follow the fixed sentence in the error
    // popup.
    for (const auto& [name, reason] : {std::pair{"Broken", SaveManager::MOVIES_ERROR}, std::pair{"Gone", SaveManager::MISSING_FILE}}) {
        SCOPED_TRACE(name);
        load.loadSaveClick(QString::fromLatin1(name));
        EXPECT_TRUE(load.isLoading());
        EXPECT_EQ(popupTitle(), "Loading Save");
        ASSERT_TRUE(waitJobs());
        EXPECT_FALSE(load.isLoading());
        EXPECT_EQ(popupTemplate(), "Error");
        EXPECT_EQ(popupMessage(), "There was an error loading this save: " + std::string(reason));
        ASSERT_TRUE(pressPopup("OK"));
        // A failed load stays on the list instead of entering the game.
        EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Load Game");
    }

    // The intact save is loaded from the same screen after two failures, so a failure must not
    // block the next attempt.
    load.loadSaveClick(QStringLiteral("Foo"));
    ASSERT_TRUE(waitJobs());
    EXPECT_EQ(load.getStatus(), LoadingStatus::LOADING_GENERAL);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
}

}  // namespace
}  // namespace backlot

// The new-game screen: its checks in order with their messages, the overwrite question, the logo
// sliders, the world's seed and the founded game.
#include <gtest/gtest.h>

#include "../persistence/FaultyFileSystem.h"
#include "ScreensTestSupport.h"
#include "actions/FoundStudio.h"
#include "core/Helper.h"
#include "core/WorldSeed.h"
#include "studios/LogoContrast.h"
#include "ui/screens/NewGameScreen.h"

namespace backlot {
namespace {

// Drives the new-game screen as a player would, through its fields, sliders and buttons, and reads
// the outcome from the popup, the current screen and the save folders.
class NewGameScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    // Calling it again reopens the same screen object, so a reference kept from the first call
    // stays valid and shows the reset fields.
    NewGameScreen& start() { return open<NewGameScreen>("Start Game"); }
    // Types the names and presses the start button.
    void found(NewGameScreen& s, const std::string& save, const std::string& studio) {
        s.setSaveName(QString::fromStdString(save));
        s.setStudioName(QString::fromStdString(studio));
        // The frame after the press lets the popup it causes come up before the caller reads it.
        s.newGame();
        frames(1);
    }
};

// Most cases break two rules at once or differ in one field, so the message shows which check ran
// first. The order is the studio's forbidden characters, the save's forbidden characters, an empty
// save name, an empty studio name, and last the letters-and-numbers rule for the save.
TEST_F(NewGameScreenTest, ChecksRunInOrderWithTheirMessages) {
    const std::string studioChars = std::string(FoundStudio::STUDIO_CHARACTERS_ERROR);
    const std::string saveChars = std::string(FoundStudio::SAVE_CHARACTERS_ERROR);
    struct Case {
        const char* save;
        const char* studio;
        std::string message;
    };
    const Case cases[] = {
        {"", "Reel, Inc", studioChars},  // the studio's characters come before the empty save name
        {"my.save", "Reel", saveChars},
        {"Foo", "Reel {2}", studioChars},
        {"", "", "Sorry, you must enter a name for the save"},
        {"Foo", "", "Sorry, you must enter a studio name"},
        {"my save", "Reel", "Save name can only contain letters and numbers"},
        {"my_save", "Reel", "Save name can only contain letters and numbers"},
    };
    NewGameScreen& s = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.save) + " / " + c.studio);
        found(s, c.save, c.studio);
        EXPECT_EQ(popupTemplate(), "Error");
        EXPECT_EQ(popupTitle(), "Error");
        EXPECT_EQ(popupMessage(), c.message);
        // The popup is closed in every round, so the next case cannot pass on a message left over
        // from this one.
        ASSERT_TRUE(pressPopup("OK"));
        EXPECT_EQ(popup(), nullptr);
        // A refused start must not leave the screen marked as creating, or the next newGame()
        // would be ignored.
        EXPECT_FALSE(s.isCreating());
    }
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Start Game");
}

// Follows one successful start from the button to the disk: loading popup, background job, the
// game in memory, the save read back, and the main screen.
TEST_F(NewGameScreenTest, FoundsAGameAtWeek48With75MillionSavedUnderItsName) {
    NewGameScreen& s = start();
    EXPECT_EQ(s.cashIndex(), 2);
    // The options count from 0, so index 2 is the third one.
    EXPECT_EQ(s.cashOptions().at(2).toStdString(), Helper::formatMoney(75));
    s.setSlider(static_cast<int>(NewGameScreen::Slider::Template), 2);
    s.setSlider(static_cast<int>(NewGameScreen::Slider::Primary), 4);
    s.setSlider(static_cast<int>(NewGameScreen::Slider::NameOutline), 1);
    found(s, "Premiere", "Silver-Reel Films");  // a space and a hyphen are fine
    EXPECT_TRUE(s.isCreating());
    EXPECT_EQ(popupTemplate(), "Loading");
    EXPECT_EQ(popupTitle(), "Creating Game");
    EXPECT_EQ(popupMessage(), "Please wait while your game is setup");
    // If this call were let through, two jobs would found the same game at once.
    s.newGame();  // a second start while the first runs is ignored
    ASSERT_TRUE(waitJobs());

    const GameManager& gm = engine.gameManager;
    EXPECT_FALSE(s.isCreating());
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    // Absolute week 48 is the first week of year 1: 48 / 48 = 1 with nothing left over.
    EXPECT_EQ(gm.gameInfo.week, 48);
    EXPECT_EQ(gm.gameInfo.saveName, "Premiere");
    ASSERT_NE(gm.gameInfo.studio, nullptr);
    EXPECT_EQ(gm.gameInfo.studio->cash, 75);
    // The template and primary sliders start at 1 and the logo's numbers at 0, so 2 and 4 are
    // stored as 1 and 3. The outline slider starts at 0, so its 1 stays 1.
    EXPECT_EQ(gm.gameInfo.studio->logo, StudioLogo("Silver-Reel Films", 0, 1, 0, 3, 0, 1, 0, 0, 0));
    EXPECT_TRUE(folderExists("Premiere"));
    // Reads the save back by name, which shows that the founded game was written and not just held
    // in memory.
    const std::optional<Save> saved = engine.gameManager.saveManager.getInfo("Premiere");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->week, 48);
    EXPECT_EQ(saved->studio.cash, 75);
    // The main screen greets a new player with its help once.
    EXPECT_EQ(popupTemplate(), "Help");
}

// A save that fails keeps the popup's own text and adds the system's reason on a second line.
TEST_F(NewGameScreenTest, AFailedFirstSaveShowsTheSystemsReasonBelowTheMessage) {
    // Makes a write fail as a broken disk would. The object is local while the engine belongs to
    // the fixture, so the real file system is put back before this scope ends.
    test::FaultyFileSystem failing(test::FaultyFileSystem::Fault::Fail, 1);
    engine.gameManager.fileManager.setFileSystem(failing);
    NewGameScreen& s = start();
    found(s, "Premiere", "Reel");
    ASSERT_TRUE(waitJobs());
    EXPECT_EQ(popupTemplate(), "Error");
    const std::string message = popupMessage();
    const std::string first = std::string(FoundStudio::CREATE_ERROR) + "\nCannot write ";
    // rfind with position 0 can match only at the very start, so this is a test for a prefix. The
    // path between prefix and reason is left unchecked.
    EXPECT_EQ(message.rfind(first, 0), 0u) << message;
    EXPECT_TRUE(message.ends_with(": Input/output error")) << message;
    engine.gameManager.fileManager.setFileSystem(FileSystem::posix());
}

// The seed field is filled on each opening, from launchSeed when there is one and otherwise with a
// fresh number. What the player types over it is checked when the game is started.
TEST_F(NewGameScreenTest, OffersTheLaunchSeedOrAFreshOneAndRefusesASeedThatIsNoWholeNumber) {
    NewGameScreen& s = start();
    const std::optional<std::uint64_t> first = WorldSeed::parse(s.seed().toStdString());
    ASSERT_TRUE(first.has_value()) << s.seed().toStdString();
    // The main menu goes in between because reopening the current screen with the same value is
    // refused, and the seed would not be drawn again.
    engine.screenManager.openScreen("Main Menu");
    frames(1);
    start();
    EXPECT_NE(WorldSeed::parse(s.seed().toStdString()), first);  // a fresh one each opening

    // The largest 64-bit unsigned value, 2^64 - 1. It would not survive a detour through a signed
    // number or a double.
    engine.launchSeed = 18446744073709551615u;
    engine.screenManager.openScreen("Main Menu");
    frames(1);
    start();
    EXPECT_EQ(s.seed().toStdString(), "18446744073709551615");

    // Empty, negative, trailing letters, and one more than the 64-bit maximum, which must be
    // refused and not wrap round to 0.
    for (const char* text : {"", "-1", "12x", "18446744073709551616"}) {
        SCOPED_TRACE(text);
        s.setSeed(QString::fromLatin1(text));
        found(s, "Foo", "Reel");
        EXPECT_EQ(popupTemplate(), "Error");
        EXPECT_EQ(popupMessage(), NewGameScreen::SEED_ERROR);
        ASSERT_TRUE(pressPopup("OK"));
        EXPECT_FALSE(s.isCreating());
        // The seed is checked before anything touches the disk, so a refusal leaves no folder
        // behind.
        EXPECT_FALSE(folderExists("Foo"));
    }
    s.setSeed(QStringLiteral(" 7 "));  // spaces around it are dropped
    EXPECT_EQ(s.seed().toStdString(), "7");
}

// The name counts as taken when just its auto-save folder exists. CANCEL returns to the form with
// nothing started; OVERWRITE goes straight on to the founding, which creates Foo and leaves the
// Foo_AutoSave folder in place.
TEST_F(NewGameScreenTest, AnAutoSaveAloneAsksToOverwriteAndConfirmingKeepsIt) {
    makeFolder("Foo_AutoSave");
    NewGameScreen& s = start();
    found(s, "Foo", "Reel");
    EXPECT_EQ(popupTemplate(), "Warning");
    EXPECT_EQ(popupTitle(), "Warn");
    EXPECT_EQ(popupMessage(), "A file with this name already exsits. Do you want to overwrite it?");
    ASSERT_TRUE(pressPopup("CANCEL"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(s.isCreating());

    found(s, "Foo", "Reel");
    ASSERT_TRUE(pressPopup("OVERWRITE"));
    EXPECT_EQ(popupTitle(), "Creating Game");
    ASSERT_TRUE(waitJobs());
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    EXPECT_TRUE(folderExists("Foo"));
    EXPECT_TRUE(folderExists("Foo_AutoSave"));
}

// The warning must appear exactly when the lowest text contrast falls below LogoContrast::MINIMUM.
// The test works out that contrast itself for each primary colour and compares it with what the
// screen says.
TEST_F(NewGameScreenTest, ColoursThatHideTheLogoTextAreCalledOut) {
    NewGameScreen& s = start();
    const auto primary = static_cast<int>(NewGameScreen::Slider::Primary);
    const StudioLogoManager& logos = engine.gameManager.studioLogoManager;
    // The first template on its dark backdrop: each primary colour against the rule, both ways.
    for (int value = 1; value <= s.sliderMaximum(NewGameScreen::Slider::Primary); ++value) {
        s.setSlider(primary, value);
        // The slider counts from 1 and the logo's colour from 0, hence value - 1. The other zeros
        // match the choices a newly opened screen starts with.
        const StudioLogo logo("", 0, 0, 0, value - 1, 0, 0, 0, 0, 0);
        const bool low = LogoContrast::lowestTextContrast(logos, logo) < LogoContrast::MINIMUM;
        EXPECT_EQ(s.contrastWarning().isEmpty(), !low) << value;
        if (low) {
            EXPECT_TRUE(s.contrastWarning().contains(QStringLiteral("3:1"))) << value;
        }
    }
    // The palette holds both kinds, so the loop above saw a warning and its absence.
    s.setSlider(primary, 1);
    EXPECT_TRUE(s.contrastWarning().isEmpty());
    s.setSlider(primary, 12);
    EXPECT_FALSE(s.contrastWarning().isEmpty());
}

// Sliders change the drawn preview in place, while the stored logo catches up when the template
// changes and the preview is rebuilt. Leaving and reopening the screen puts everything back to its
// defaults.
TEST_F(NewGameScreenTest, SlidersRestyleThePreviewAndEachOpeningResetsThem) {
    NewGameScreen& s = start();
    const StudioLogoManager& logos = engine.gameManager.studioLogoManager;
    // The steps below move to the second template, so one alone would not do.
    ASSERT_GE(logos.logoTemplates.size(), 2u);
    EXPECT_EQ(s.sliderMaximum(NewGameScreen::Slider::Template), static_cast<int>(logos.logoTemplates.size()));
    EXPECT_EQ(s.sliderMaximum(NewGameScreen::Slider::Surname), static_cast<int>(logos.names.size()));
    EXPECT_EQ(s.sliderMinimum(NewGameScreen::Slider::NameOutline), 0);
    EXPECT_EQ(s.sliderMaximum(NewGameScreen::Slider::NameOutline), 1);

    s.setStudioName(QStringLiteral("Halcyon"));
    s.setSlider(static_cast<int>(NewGameScreen::Slider::Surname), 2);
    LogoDrawing::Logo* drawn = s.getPreview().get();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->find("Name")->text.toStdString(), "Halcyon");
    // Slider position 2 is the list's entry 1, since this slider starts at 1 as well.
    EXPECT_EQ(drawn->find("Studios")->text.toStdString(), logos.names.at(1));
    // The in-place restyle leaves the stored logo alone until the template is changed.
    EXPECT_EQ(s.getStudioLogo().surname, 0);
    s.setSlider(static_cast<int>(NewGameScreen::Slider::Template), 2);
    EXPECT_EQ(s.getStudioLogo().logoTemplate, 1);
    // The surname chosen earlier is now stored too: changing the template gathers the current
    // slider values into the logo.
    EXPECT_EQ(s.getStudioLogo().surname, 1);
    EXPECT_EQ(s.getPreview().get()->source, logos.getTemplate(1));
    // Values outside the range are held at its ends.
    s.setSlider(static_cast<int>(NewGameScreen::Slider::Template), 999);
    EXPECT_EQ(s.sliderValue(NewGameScreen::Slider::Template), static_cast<int>(logos.logoTemplates.size()));

    engine.screenManager.openScreen("Main Menu");
    frames(1);
    start();
    EXPECT_EQ(s.saveName().toStdString(), "");
    EXPECT_EQ(s.studioName().toStdString(), "");
    EXPECT_EQ(s.sliderValue(NewGameScreen::Slider::Template), 1);
    EXPECT_EQ(s.cashIndex(), 2);
    EXPECT_EQ(s.getStudioLogo(), StudioLogo());
}

}  // namespace
}  // namespace backlot

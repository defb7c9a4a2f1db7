// The main game screen: its task list and labels, the simulate command with its waiting popups, the
// auto-save, the recap and its counters, and the quick save.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../persistence/FaultyFileSystem.h"
#include "ScreensTestSupport.h"
#include "core/Helper.h"
#include "persistence/FileSystem.h"
#include "ui/screens/LoadGameScreen.h"
#include "ui/cards/GuideData.h"
#include "ui/screens/MainGameScreen.h"

namespace backlot {
namespace {

// Drives the main game screen by button name and reads back its tasks, popups and reports. A
// simulate command starts a job, and waitJobs() runs that job and the auto-save after it to their
// end. What follows is a chain of popups that tests must close in order: the auto-save's result, a
// best-picture celebration if one was won, then the recap. Changes made directly to the game reach
// the task list after updateTasks(), and a newly founded game is followed by refresh().
class MainGameScreenTest : public ::testing::Test, public test::ScreensFixture {
protected:
    void SetUp() override {
        prefs.setString("MainGame", "true");  // the help was shown on an earlier run
        ASSERT_TRUE(test::foundGame(engine.gameManager, "Foo"));
        hub = &open<MainGameScreen>("Main Game");
        if (popupTemplate() == "Help") pressPopup("OK");
        // The tests read whichever popup is showing, so none may be left over from opening the
        // screen.
        ASSERT_EQ(popup(), nullptr);
    }
    // Names identify the kind of task and stay the same whatever the counts; taskLabels() gives
    // the text shown, in the same order.
    std::vector<std::string> taskNames() const {
        std::vector<std::string> names;
        for (const Task* task : hub->getTasks()) names.push_back(task->name);
        return names;
    }
    std::vector<std::string> taskLabels() const {
        std::vector<std::string> labels;
        for (const Task* task : hub->getTasks()) labels.push_back(task->label);
        return labels;
    }
    // Adds to the player's own studio. The task list does not follow by itself here: call
    // hub->updateTasks() before reading it.
    Movie& addMovie(MovieStage::Stage stage) {
        GameManager& gm = engine.gameManager;
        return test::addMovie(gm, *gm.gameInfo.studio, "Untitled", stage);
    }
    // Presses a simulate button and runs the jobs to the end; the auto-save's result popup is left.
    void simulate(const std::string& button) {
        // A failed assertion in this helper returns from the helper alone, and the calling test
        // goes on.
        hub->press(QString::fromStdString(button));
        ASSERT_TRUE(waitJobs());
    }

    // Set by SetUp, and assigned again by a test that reopens the screen after a load.
    MainGameScreen* hub = nullptr;
};

TEST_F(MainGameScreenTest, WeekAndYearOfAFreshGame) {
    // The game's stored week begins at 48, with 48 weeks to a year. The screen shows the remainder
    // plus one, so 48 reads as week 1 of year 1, and 58 as week 11.
    EXPECT_EQ(hub->week(), 1);
    EXPECT_EQ(hub->year(), 1);
    // The studio panel is the studio screen's: figures, stars and a logo that opens the studio.
    const CardData& panel = hub->getPanel().data;
    EXPECT_EQ(panel.text("Cash"), Helper::formatMoney(75));
    EXPECT_EQ(panel.text("Name"), engine.gameManager.gameInfo.studio->getName(engine.gameManager));
    EXPECT_EQ(panel.text("Movies"), "0");
    EXPECT_FALSE(hub->getPanel().logo.empty());
    EXPECT_TRUE(hub->getPanel().press("Logo"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Studio");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), engine.gameManager.gameInfo.studio->studioID);
}

TEST_F(MainGameScreenTest, TaskLabelsCountTheMovies) {
    // Only movies in marketing or later: a new script is due.
    addMovie(MovieStage::Stage::Marketing);
    // A finished movie adds no task and is left out of the marketing count, which stays at 1.
    addMovie(MovieStage::Stage::Done);
    hub->updateTasks();
    EXPECT_EQ(taskNames(), (std::vector<std::string>{"CreateScript", "Marketing"}));
    EXPECT_EQ(taskLabels().back(), "Marketing: 1 Movie");

    // A movie in the script stage takes the place of the create-script task, since a script is now
    // under way.
    addMovie(MovieStage::Stage::Script);
    hub->updateTasks();
    EXPECT_EQ(taskNames(), (std::vector<std::string>{"HireWriter", "Marketing"}));
    EXPECT_EQ(taskLabels().front(), "Hire Writer: 1 Movie");

    addMovie(MovieStage::Stage::Script);
    // The casting movies split over two tasks. This one has no director, so it counts under Hire
    // Director; the next has a director and one unfilled cast entry, so it counts under Hire Cast.
    addMovie(MovieStage::Stage::Casting);
    Movie& cast = addMovie(MovieStage::Stage::Casting);
    cast.director = Contract("P1", 1, 0);
    cast.cast.emplace_back();
    addMovie(MovieStage::Stage::Marketing);
    hub->updateTasks();
    // Two script movies and two marketing movies give plurals, and for the writers the task's own
    // noun changes too. The casting tasks count one movie each and stay singular.
    EXPECT_EQ(taskLabels(), (std::vector<std::string>{"Hire Writers: 2 Movies", "Hire Director: 1 Movie",
                                                      "Hire Cast: 1 Movie", "Marketing: 2 Movies"}));
}

TEST_F(MainGameScreenTest, AwardCalendarTasks) {
    GameManager& gm = engine.gameManager;
    // Takes the show's name from the game, so the expected labels follow whatever name that award
    // has.
    const auto show = [&gm](int i) { return gm.awardManager.getAward(i)->formalName; };
    struct Case {
        int week;
        std::vector<std::string> labels;
    };
    // Weeks are stored values: 48 + 16 is 64, which leaves 16 after a year of 48 and so shows as
    // week 17. The trailing notes give the week as shown.
    const Case cases[] = {
        {48 + 16, {show(2) + " Auction", show(2) + " Winners"}},   // week 17: auction before winners
        {48 + 17, {show(2) + " Auction", show(2) + " Winners"}},   // and still in week 18
        {48 + 34, {show(1) + " Auction", show(1) + " Winners"}},   // week 35
        {96 + 7, {show(3) + " Nominations"}},                       // week 8 of year 2
        {96 + 12, {show(0) + " Winners"}},                          // week 13
        {48 + 18, {}},                                              // week 19: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        // Jumps the calendar without simulating, so no award results or movie progress come with
        // it.
        gm.gameInfo.setWeek(c.week);
        hub->updateTasks();
        std::vector<std::string> labels = taskLabels();
        // That task comes last, after the award tasks. In the quiet week it is the sole entry, and
        // removing it leaves the expected empty list.
        labels.pop_back();  // the create-script task of the empty studio
        EXPECT_EQ(labels, c.labels);
    }
    gm.gameInfo.setWeek(48 + 16);
    hub->updateTasks();
    // The label that ends in Auction belongs to the task named Festival, and the one that ends in
    // Winners to Awards.
    EXPECT_EQ(taskNames(), (std::vector<std::string>{"Festival", "Awards", "CreateScript"}));
}

TEST_F(MainGameScreenTest, SimulateThenAutoSaveThenRecapOverTenWeeks) {
    GameManager& gm = engine.gameManager;
    hub->press(QStringLiteral("Multiple"));
    EXPECT_EQ(popupTemplate(), "Multiple Simulation");
    EXPECT_EQ(popupTitle(), "How Many Weeks to Sim?");
    EXPECT_EQ(popup()->sliderLabel().toStdString(), "1 Week");
    popup()->setSliderValue(10);
    EXPECT_EQ(popup()->sliderLabel().toStdString(), "10 Weeks");
    ASSERT_TRUE(pressPopup("SIMULATE"));
    // Checked before waitJobs(), while the job is pending and its waiting popup is still up.
    EXPECT_TRUE(hub->isSimulating());
    EXPECT_EQ(popupTemplate(), "Loading");
    EXPECT_EQ(popupTitle(), "Simulating 10 Weeks");
    EXPECT_EQ(popupMessage(), "Simulating 10 weeks...");
    hub->press(QStringLiteral("Single"));  // ignored while the job runs
    ASSERT_TRUE(waitJobs());

    EXPECT_FALSE(hub->isSimulating());
    EXPECT_FALSE(hub->isSaving());
    // 48 plus the ten weeks asked for. Had the Single press during the job been accepted, this
    // would be 59.
    EXPECT_EQ(gm.gameInfo.week, 58);
    EXPECT_EQ(hub->week(), 11);
    EXPECT_TRUE(folderExists("Foo_AutoSave"));
    EXPECT_EQ(popupTemplate(), "Success");
    EXPECT_EQ(popupTitle(), "Save Successful");
    EXPECT_EQ(popupMessage(), "Your game was successfully auto-saved");
    // The save comes after the simulated weeks, so no unsaved change is left.
    EXPECT_FALSE(gm.gameInfo.touched);
    ASSERT_TRUE(pressPopup("OK"));
    // Whether these weeks end with a best-picture win is left open. Taking the extra popup here
    // makes the recap the next one in both cases.
    if (gm.gameInfo.bestPicture) {
        EXPECT_EQ(popupTemplate(), "Best Picture");
        EXPECT_TRUE(engine.confetti.emitting());
        ASSERT_TRUE(pressPopup("OK"));
        EXPECT_FALSE(engine.confetti.emitting());
    }
    EXPECT_EQ(popupTemplate(), "Recap");
    EXPECT_EQ(popupTitle(), "Weekly Recap");
    EXPECT_EQ(popupMessage(), "");
    EXPECT_EQ(hub->recapNominations(), gm.gameInfo.awardNominations);
    EXPECT_EQ(hub->recapWins(), gm.gameInfo.awardWins);
    EXPECT_EQ(hub->recapBoxOffice().toStdString(), Helper::formatMoney(gm.gameInfo.boxOffice));
    ASSERT_TRUE(pressPopup("OK"));
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(MainGameScreenTest, CountersClearPerCommandAndBestPictureComesBeforeTheRecap) {
    // Counters left from an earlier command are cleared when a command starts; a best-picture win
    // shows the celebration between the auto-save's result and the recap.
    GameManager& gm = engine.gameManager;
    // Values no single quiet week would leave, so the zero and false below show that the command
    // cleared them.
    gm.gameInfo.awardNominations = 7;
    gm.gameInfo.bestPicture = true;
    simulate("Single");
    EXPECT_EQ(gm.gameInfo.awardNominations, 0);
    EXPECT_FALSE(gm.gameInfo.bestPicture);
    // Set after the job has ended but before OK is pressed. That works because the choice between
    // celebration and recap is made when the auto-save's result closes.
    gm.gameInfo.bestPicture = true;  // as if the week had been won
    gm.gameInfo.awardWins = 2;
    ASSERT_TRUE(pressPopup("OK"));
    EXPECT_EQ(popupTemplate(), "Best Picture");
    EXPECT_EQ(popupMessage(), "Congratulations! You have won best picture at this year's Best in Show awards!");
    EXPECT_TRUE(engine.confetti.emitting());
    ASSERT_TRUE(pressPopup("OK"));
    // The confetti belongs to the celebration popup and stops when that closes, before the recap.
    EXPECT_FALSE(engine.confetti.emitting());
    EXPECT_EQ(popupTemplate(), "Recap");
    // The recap reads the counter as it stands now, including the 2 written after the job.
    EXPECT_EQ(hub->recapWins(), 2);
}

TEST_F(MainGameScreenTest, QuietWeeksShowTheAutoSaveAsANoteAndTheRecapInTheListButAFailureStillAsks) {
    GameManager& gm = engine.gameManager;
    engine.playSettings.toggleQuietWeeks();
    // The setting is a toggle, so this makes sure that it ended up on.
    ASSERT_TRUE(engine.playSettings.quietWeeks());
    simulate("Single");
    EXPECT_EQ(popup(), nullptr) << popupTitle();
    EXPECT_TRUE(folderExists("Foo_AutoSave"));
    EXPECT_EQ(hub->noteText().toStdString(), "Game auto-saved");
    const QVariantMap report = hub->weekReportData();
    EXPECT_EQ(report.value("title").toString().toStdString(), "Last Week");
    EXPECT_EQ(report.value("recap").toString().toStdString(),
              "Box Office $" + Helper::formatMoney(gm.gameInfo.boxOffice) + " \u00b7 Award Nominations " +
                  std::to_string(gm.gameInfo.awardNominations) + " \u00b7 Award Wins " +
                  std::to_string(gm.gameInfo.awardWins));
    // Runs enough frames to outlast the note: its time in milliseconds over the length of a frame,
    // plus two because the cast drops any fraction.
    frames(static_cast<int>(MainGameScreen::NOTE_SECONDS * 1000 / Engine::FRAME_MS) + 2);
    EXPECT_EQ(hub->noteText().toStdString(), "");

    // An auto-save that fails still says so in its popup: a plain file where its folder would go.
    ASSERT_TRUE(QDir(dir.filePath("SAVE_Foo_AutoSave")).removeRecursively());
    QFile blocker(dir.filePath("SAVE_Foo_AutoSave"));
    // Opening for writing creates the file. Its contents do not matter; a file of that name is
    // enough to keep the folder from being created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    simulate("Single");
    // Quiet weeks hold back the success popup and the recap, but not a failure.
    EXPECT_EQ(popupTemplate(), "Error");
    // The specified text, with the system's reason on the line below it.
    EXPECT_TRUE(popupMessage().starts_with("There was an error auto-saving your game\nCannot create the folder"))
        << popupMessage();

    // Switched off, the week asks again as it always did.
    engine.popupManager.ClearPopupQueue();
    // The blocking file has to go first, or the next auto-save would fail as well and hide the
    // popup expected below.
    ASSERT_TRUE(blocker.remove());
    engine.playSettings.toggleQuietWeeks();
    simulate("Single");
    EXPECT_EQ(popupTitle(), "Save Successful");
    // The recap line is in the report during quiet weeks alone; otherwise the recap has its own
    // popup.
    EXPECT_FALSE(hub->weekReportData().contains("recap"));
}

TEST_F(MainGameScreenTest, AFailedAutoSaveShowsTheSystemsReasonBelowTheMessageThenTheRecap) {
    GameManager& gm = engine.gameManager;
    test::FaultyFileSystem failing(test::FaultyFileSystem::Fault::Fail, 1);
    // The failing file system is a local of this test, so it is in place for this one command and
    // the normal one is put back straight after.
    gm.fileManager.setFileSystem(failing);
    simulate("Single");
    gm.fileManager.setFileSystem(FileSystem::posix());
    EXPECT_EQ(popupTemplate(), "Error");
    const std::string message = popupMessage();
    const std::string first = "There was an error auto-saving your game\n";
    // With a start of 0, rfind can match at the beginning and nowhere else, so this tests a
    // prefix.
    EXPECT_EQ(message.rfind(first, 0), 0u) << message;
    EXPECT_TRUE(message.ends_with(": Input/output error")) << message;
    // A message longer than its fixed beginning and end together must have text between them,
    // which is where the file is named.
    EXPECT_GT(message.size(), first.size() + std::string_view(": Input/output error").size()) << "no file named";
    ASSERT_TRUE(pressPopup("OK"));
    // A failed save does not break the chain: the recap still follows once the error is closed.
    EXPECT_EQ(popupTemplate(), "Recap");
}

TEST_F(MainGameScreenTest, SingleAfterMultipleSimulatesOneWeek) {
    hub->press(QStringLiteral("Multiple"));
    popup()->setSliderValue(5);
    ASSERT_TRUE(pressPopup("SIMULATE"));
    ASSERT_TRUE(waitJobs());
    // 48 plus the five weeks set on the slider.
    EXPECT_EQ(engine.gameManager.gameInfo.week, 53);
    // The first OK closes the auto-save's result and the second the recap.
    ASSERT_TRUE(pressPopup("OK"));
    ASSERT_TRUE(pressPopup("OK"));
    hub->press(QStringLiteral("Single"));
    EXPECT_EQ(popupTitle(), "Simulating Week");
    EXPECT_EQ(popupMessage(), "Simulating week...");
    ASSERT_TRUE(waitJobs());
    // One week on from 53. A slider value carried over from the earlier command would give 58.
    EXPECT_EQ(engine.gameManager.gameInfo.week, 54);
    EXPECT_EQ(hub->getWeeksToSim(), 1);
}

TEST_F(MainGameScreenTest, TheWeekReportTellsWhatTheCommandDidUntilANewGame) {
    GameManager& gm = engine.gameManager;
    EXPECT_FALSE(hub->weekReportData().value(QStringLiteral("shown")).toBool());  // no command yet
    EXPECT_EQ(hub->prestigeProgress().value(QStringLiteral("text")).toString().toStdString(),
              "0 points \u00b7 50 to the next half star");
    Movie& movie = addMovie(MovieStage::Stage::Marketing);
    // With one week of marketing left, the next simulated week is the one in which the movie
    // opens.
    movie.setWeeksLeft(1);
    simulate("Single");
    // The first box office entry is read below, so the test must stop here if there is none.
    ASSERT_EQ(movie.boxOffice.size(), 1u);
    QVariantMap report = hub->weekReportData();
    EXPECT_EQ(report.value(QStringLiteral("title")).toString().toStdString(), "Last Week");
    const QVariantList rows = report.value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap opened = rows.front().toMap();
    EXPECT_EQ(opened.value(QStringLiteral("kind")).toString().toStdString(), "Opened");
    EXPECT_EQ(opened.value(QStringLiteral("movie")).toString().toStdString(), "Untitled");
    // The amount comes from the movie's own record, so the test does not depend on what the week
    // happened to gross.
    EXPECT_EQ(opened.value(QStringLiteral("detail")).toString().toStdString(),
              "$" + Helper::formatMoney(movie.boxOffice.front().amount) + " opening week");

    // Going to other screens and back keeps it; a new game has no command to tell of.
    ASSERT_TRUE(pressPopup("OK"));
    ASSERT_TRUE(pressPopup("OK"));
    hub->refresh();
    EXPECT_TRUE(hub->weekReportData().value(QStringLiteral("shown")).toBool());
    // A second game replaces the first under the same open screen, which takes notice of it at the
    // refresh.
    ASSERT_TRUE(test::foundGame(gm, "Bar"));
    hub->refresh();
    EXPECT_FALSE(hub->weekReportData().value(QStringLiteral("shown")).toBool());
}

// The list is not saved: loading the week's auto-save tells the same week again, from the Load Game
// screen as a player does it.
TEST_F(MainGameScreenTest, TheLastWeekListComesBackAfterLoadingTheSave) {
    GameManager& gm = engine.gameManager;
    // Two movies give the week one row of each kind: this one opens, and the next ends its run.
    Movie& opening = addMovie(MovieStage::Stage::Marketing);
    opening.setWeeksLeft(1);
    Movie& closing = addMovie(MovieStage::Stage::Release);
    // Released three weeks back, in stored week 45, with one gross for each week since. The single
    // week left makes the command its last in theaters.
    closing.setReleaseWeek(gm.gameInfo.week - 3);
    closing.setWeeksLeft(1);
    for (double gross : {9.0, 6.0, 4.0}) closing.addBoxOffice(gross);
    // The movie was put straight into the release stage, so it is entered among the active ones by
    // hand.
    gm.movieManager.addActiveMovie(closing);
    simulate("Single");
    ASSERT_TRUE(pressPopup("OK"));
    ASSERT_TRUE(pressPopup("OK"));
    // Kept by value, because the new game below empties the screen's report.
    const QVariantMap told = hub->weekReportData();
    const QVariantList rows = told.value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("kind")).toString().toStdString(), "Opened");
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("kind")).toString().toStdString(), "Left Theaters");

    // Another game in between makes sure that the list seen at the end comes from the loaded save
    // and is not just left in memory.
    ASSERT_TRUE(test::foundGame(gm, "Bar"));
    LoadGameScreen& load = open<LoadGameScreen>("Load Game");
    load.loadSaveClick(QStringLiteral("Foo_AutoSave"));
    ASSERT_TRUE(waitJobs());
    ASSERT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    hub = &open<MainGameScreen>("Main Game");
    // Compares the whole report, title and rows together, with the one told before the save was
    // loaded.
    EXPECT_EQ(hub->weekReportData(), told);
}

TEST_F(MainGameScreenTest, QuickSaveAsksThenSaves) {
    hub->press(QStringLiteral("QuickSave"));
    EXPECT_EQ(popupTemplate(), "Warning");
    EXPECT_EQ(popupTitle(), "Warn");
    EXPECT_EQ(popupMessage(), "A file with this name already exsits. Do you want to overwrite it?");
    ASSERT_TRUE(pressPopup("CANCEL"));
    // Also shows that the question comes up even when there is no quick save yet to overwrite.
    EXPECT_FALSE(folderExists("Foo_QuickSave"));

    hub->press(QStringLiteral("QuickSave"));
    ASSERT_TRUE(pressPopup("OVERWRITE"));
    // Saving is already under way when the press returns, so the flag and waiting popup are read
    // before the job is run.
    EXPECT_TRUE(hub->isSaving());
    EXPECT_EQ(popupTitle(), "Saving Game");
    EXPECT_EQ(popupMessage(), "Please wait while your game is saved");
    hub->press(QStringLiteral("QuickSave"));  // nothing while saving
    EXPECT_EQ(popupTitle(), "Saving Game");
    ASSERT_TRUE(waitJobs());
    EXPECT_FALSE(hub->isSaving());
    EXPECT_TRUE(folderExists("Foo_QuickSave"));
    EXPECT_EQ(popupTemplate(), "Success");
    EXPECT_EQ(popupMessage(), "Your game was successfully saved");
    ASSERT_TRUE(pressPopup("OK"));
    // A quick save ends with its result; no recap follows, as no week was played.
    EXPECT_EQ(popup(), nullptr);
}

// The first-film guide points at the task of its next step and takes it; skipped, it stays away on
// this device, for this game and the next.
TEST_F(MainGameScreenTest, TheFirstFilmGuideTakesItsNextStepAndStaysAwayOnceSkipped) {
    // Fetches the data anew at each call, so every check sees the guide as it is after the step
    // before it.
    const auto guide = [this] { return hub->guideData(); };
    ASSERT_TRUE(guide()["shown"].toBool());
    EXPECT_EQ(guide()["target"].toString(), "CreateScript");
    EXPECT_EQ(guide()["steps"].toList().size(), 7);
    EXPECT_EQ(guide()["steps"].toList()[0].toMap()["state"].toString(), "next");
    // Does what pressing the target task would do: with CreateScript as the target, it opens the
    // script screen.
    hub->press(QStringLiteral("GuideGo"));
    frames(1);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Create Script");
    engine.screenManager.back();
    frames(1);

    // A movie in the script stage completes the first step, and the target moves on to the writer.
    Movie& film = addMovie(MovieStage::Stage::Script);
    hub->updateTasks();
    EXPECT_EQ(guide()["target"].toString(), "HireWriter");
    EXPECT_EQ(guide()["steps"].toList()[0].toMap()["state"].toString(), "done");
    hub->press(QStringLiteral("GuideGo"));
    frames(1);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Search");
    EXPECT_EQ(engine.screenManager.getCurrentValue(), "Writer");
    engine.screenManager.back();
    frames(1);
    // While the script is written there is nothing to press but Simulate Week.
    film.writer = Contract("P1", 1, 0);
    hub->updateTasks();
    // The target can be a simulate button as well as a task, by the same name that press() takes.
    EXPECT_EQ(guide()["target"].toString(), "Single");

    hub->press(QStringLiteral("GuideSkip"));
    EXPECT_FALSE(guide()["shown"].toBool());
    // The choice is stored in the preferences and not in the game, which is why founding another
    // game below does not bring the guide back.
    EXPECT_TRUE(prefs.hasKey(GuideData::DISMISSED_KEY));
    ASSERT_TRUE(test::foundGame(engine.gameManager, "Bar", test::plainLogo("Second")));
    hub->refresh();
    EXPECT_FALSE(guide()["shown"].toBool());
}

TEST_F(MainGameScreenTest, TheFirstFilmGuideIsGoneOnceAFilmOfTheStudioIsReleased) {
    ASSERT_TRUE(hub->guideData()["shown"].toBool());
    addMovie(MovieStage::Stage::Release);
    hub->updateTasks();
    EXPECT_FALSE(hub->guideData()["shown"].toBool());
    // Here the guide is hidden because of the film's stage. Unlike skipping, that writes nothing
    // to the preferences.
    EXPECT_FALSE(prefs.hasKey(GuideData::DISMISSED_KEY));
}

TEST_F(MainGameScreenTest, ButtonsOpenTheirScreensWhenTheyExist) {
    hub->press(QStringLiteral("SaveGame"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Save Game");
    engine.screenManager.back();
    frames(1);
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    // An unknown button name is ignored and leaves the current screen open.
    hub->press(QStringLiteral("NoSuchButton"));
    EXPECT_EQ(engine.screenManager.getCurrentScreen(), "Main Game");
    // A copy of the name, so the comparison below is with the theme from before the press. Which
    // theme comes next is left open.
    const std::string theme = engine.themes.theme();
    hub->press(QStringLiteral("ChangeTheme"));
    EXPECT_NE(engine.themes.theme(), theme);
}

}  // namespace
}  // namespace backlot

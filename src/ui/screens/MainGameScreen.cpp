/*
 * Runs the hub of a game: it fills the panel, tasks and headlines from the game state and turns
 * button names into actions. The simulate buttons lead to simulate(), whose background job is
 * followed by simulated(), autoSaved(), showResults() and showRecap(). Marks taken before the job
 * starts tell those later steps which weeks the command covered. The screen shows copies of the
 * week and the figures, so refresh() has to run after the game has moved on.
 */
#include "ui/screens/MainGameScreen.h"

#include "ui/cards/CareerData.h"

#include <QVariantMap>
#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "actions/Retire.h"
#include "actions/SimulateUntilNeeded.h"
#include "actions/SimulateWeeks.h"
#include "core/CustomThread.h"
#include "core/Helper.h"
#include "rules/BankruptcySummary.h"
#include "rules/RuleSet.h"
#include "simulation/AwardWeeks.h"
#include "simulation/CastingFit.h"
#include "ui/cards/GuideData.h"
#include "ui/cards/NewsCards.h"
#include "ui/cards/PrestigeData.h"
#include "ui/cards/StudioCards.h"
#include "ui/cards/WeekReportData.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/SavingPopup.h"
#include "ui/screens/RetirePopups.h"

namespace backlot {
namespace {

// "Hire Writer: 1 Movie", "Hire Writers: 3 Movies".
std::string countLabel(const std::string& one, const std::string& many, int count) {
    if (count == 1) return one + ": 1 Movie";
    return many + ": " + std::to_string(count) + " Movies";
}

}  // namespace

// The help text is set before openHelpOnce() so that it is in place if the help opens. The scroll
// is reset last, once the lists are filled.
void MainGameScreen::opened() {
    setHelp(HELP);
    openHelpOnce("MainGame");
    CustomBehaviour::opened();
    initialize();
    resetScroll(1);
}

// Puts the week count back to 1 but keeps simulatedFrom and simulatedGame, so the last command's
// headlines are still found after a visit to another screen.
void MainGameScreen::initialize() {
    simulating = false;
    weeksToSim = 1;
    refresh();
}

void MainGameScreen::refresh() {
    GameManager& gm = engine.gameManager;
    // Emptied first, so that without a studio QML gets empty maps and not the figures of an
    // earlier game.
    progress.clear();
    report.clear();
    if (const Studio* studio = gm.gameInfo.studio) {
        StudioCards::updateInfoPanel(engine, panel, *studio);
        progress = PrestigeData::of(gm.gameInfo.prestige);
        report = WeekReportData::of(gm, gm.gameInfo.weekReport);
        if (engine.playSettings.quietWeeks()) addQuietRecap();
    } else {
        panel.data.clear();
        panel.logo.clear();
        panel.refresh();
    }
    // QML rereads a property when its signal arrives, so each signal here comes after the fields
    // it announces.
    emit studioChanged();
    weekOfYear = Helper::getWeek(gm.gameInfo.week);
    yearNumber = Helper::getYear(gm.gameInfo.week);
    emit weekChanged();
    updateTasks();
    updateHeadlines();
}

QString MainGameScreen::careerLine() const { return CareerData::goalLine(engine.gameManager); }

QString MainGameScreen::milestoneNote() const {
    GameManager& gm = engine.gameManager;
    // The save name shows whether another game was loaded since the command, in which case
    // simulatedFrom says nothing about this one.
    if (!simulatedFrom || simulatedGame != gm.gameInfo.saveName) return {};
    // A command begun in week 10 passes 11, leaving out the starting week itself.
    return CareerData::milestoneNote(gm, *simulatedFrom + 1);
}

// Tries the weeks since the last command first, then the week of the last feed entry. With an
// empty feed both give nothing, the span stays blank and the count becomes 0.
void MainGameScreen::updateHeadlines() {
    const GameManager& gm = engine.gameManager;
    const NewsFeed& feed = gm.news.feed;
    std::vector<const NewsItem*> best;
    std::int32_t from = 0;
    if (simulatedFrom && simulatedGame == gm.gameInfo.saveName) {
        from = *simulatedFrom;
        best = feed.headlines(from, HEADLINES);
    }
    // Another game, or one loaded from before that command: the latest week's news.
    if (best.empty() && !feed.all().empty()) {
        from = feed.all().back().week;
        best = feed.headlines(from, HEADLINES);
    }
    span.clear();
    if (!best.empty()) {
        const auto label = [](std::int32_t week) { return fmt::format("Y{} W{}", Helper::getYear(week), Helper::getWeek(week)); };
        // A headline was found, so the feed is not empty and back() is valid. From year 2 week 1
        // to year 2 week 5 reads "From Y2 W1 to Y2 W5"; a single week reads "From Y2 W5".
        const std::int32_t to = feed.all().back().week;
        span = QString::fromStdString(from == to ? "From " + label(to) : "From " + label(from) + " to " + label(to));
    }
    shownHeadlines = static_cast<int>(best.size());
    // headlineCards has HEADLINES places and the same limit went to headlines(), which is what
    // keeps the index in range. Cards beyond the count keep old contents and are left out through
    // shownHeadlines.
    for (std::size_t i = 0; i < best.size(); ++i) {
        NewsCards::fill(engine, headlineCards[i].data, *best[i]);
        headlineCards[i].refresh();
    }
    emit headlinesChanged();
}

// Returns the whole array, filled or not, because the property is CONSTANT and has no signal;
// headlineCount tells QML how many to show. The cards are members and stay owned by this screen.
QVariantList MainGameScreen::headlineList() {
    QVariantList list;
    for (CardView& card : headlineCards) list.push_back(QVariant::fromValue(static_cast<QObject*>(&card)));
    return list;
}

// Looks the task up by name, sets its label and action and puts it at the end of the list. An
// unknown name returns null and adds nothing. The list borrows its pointers and holds a task once
// at most.
Task* MainGameScreen::addTask(const std::string& taskName, const std::string& label, std::function<void()> action) {
    Task* task = engine.taskManager.getTask(taskName);
    if (!task) return nullptr;
    if (!label.empty()) TaskManager::setLabel(*task, label);
    task->addCallback(std::move(action));
    // A task of that name already placed is moved to the end, as its one button is reused.
    tasks.erase(std::remove(tasks.begin(), tasks.end(), task), tasks.end());
    tasks.push_back(task);
    return task;
}

void MainGameScreen::addAwardTasks() {
    GameManager& gm = engine.gameManager;
    const auto showName = [&gm](int show) {
        const Award* award = gm.awardManager.getAward(show);
        return award ? award->formalName : std::string();
    };
    for (const AwardWeeks::Event& event : AwardWeeks::of(gm.gameInfo.week)) {
        const int show = event.show;
        switch (event.kind) {
            case AwardWeeks::Kind::Auction:
                addTask("Festival", showName(show) + " Auction", [this] { open("Festival"); });
                break;
            case AwardWeeks::Kind::Nominations:
            case AwardWeeks::Kind::Winners:
                // Nominations and winners share one task. If a week has nominations for one show
                // and then winners for another, a single "Awards" entry remains, with the label of
                // the second.
                addTask("Awards", showName(show) + (event.kind == AwardWeeks::Kind::Winners ? " Winners" : " Nominations"),
                        [this, show] { open("Awards", std::to_string(show)); });
                break;
        }
    }
}

// Rebuilds the list from nothing. The order of the addTask() calls is the order shown: award
// events, script, hiring, marketing.
void MainGameScreen::updateTasks() {
    tasks.clear();
    addAwardTasks();
    GameManager& gm = engine.gameManager;
    int marketing = 0, active = 0;
    if (const Studio* studio = gm.gameInfo.studio) {
        for (const std::string& id : studio->movies) {
            const Movie* movie = gm.movieManager.getMovie(id);
            if (!movie) continue;
            // With two films in Filming and one in Marketing, active is 2 and marketing is 1: no
            // "Create Script" task, but "Marketing: 1 Movie". Once no film is left before
            // Marketing, active is 0 and "Create Script" appears.
            switch (movie->stage) {
                case MovieStage::Stage::Script:
                case MovieStage::Stage::Casting:
                case MovieStage::Stage::Filming: ++active; break;
                case MovieStage::Stage::Marketing: ++marketing; break;
                default: break;
            }
        }
    }
    const auto waiting = [&gm](Person::Type type) { return static_cast<int>(CastingFit::filmsToHireFor(gm, type).size()); };
    const int noWriter = waiting(Person::Type::Writer), noDirector = waiting(Person::Type::Director),
              noCast = waiting(Person::Type::Actor);
    // Copied as text because the task's action runs later, when a pointer to the studio might no
    // longer hold. Without a studio it is empty, and as active is then 0 the script task is still
    // added.
    const std::string studioID = gm.gameInfo.studio ? gm.gameInfo.studio->studioID : std::string();
    // The template's own caption: the only task whose label no count or show name fills in.
    if (active == 0) addTask("CreateScript", "Create Script", [this, studioID] { open("Create Script", studioID); });
    if (noWriter > 0)
        addTask("HireWriter", countLabel("Hire Writer", "Hire Writers", noWriter), [this] { open("Search", "Writer"); });
    if (noDirector > 0)
        addTask("HireDirector", countLabel("Hire Director", "Hire Directors", noDirector),
                [this] { open("Search", "Director"); });
    if (noCast > 0) addTask("HireActor", countLabel("Hire Cast", "Hire Cast", noCast), [this] { open("Search", "Actor"); });
    if (marketing > 0)
        addTask("Marketing", countLabel("Marketing", "Marketing", marketing), [this] { open("Current Movies"); });
    // The guide has no signal of its own and shares tasksChanged, so it must be rebuilt before the
    // emit.
    guide = GuideData::of(gm);
    emit tasksChanged();
}

QVariantList MainGameScreen::taskList() const {
    QVariantList list;
    for (const Task* task : tasks) {
        QVariantMap entry;
        entry[QStringLiteral("name")] = QString::fromStdString(task->name);
        entry[QStringLiteral("label")] = QString::fromStdString(task->label);
        list.push_back(entry);
    }
    return list;
}

void MainGameScreen::pressTask(int index) {
    // The negative check has to come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= tasks.size()) return;
    tasks[static_cast<std::size_t>(index)]->press();
}

void MainGameScreen::open(const std::string& screen, const std::string& value) {
    engine.screenManager.openScreen(screen, value);
}

// Presses the task named by the guide if it is in the list, and otherwise hands the name to
// press(). A target must therefore be a listed task or a button name known there.
void MainGameScreen::takeGuideStep() {
    const std::string target = guide.value(QStringLiteral("target")).toString().toStdString();
    if (target.empty()) return;
    const auto task = std::find_if(tasks.begin(), tasks.end(), [&target](const Task* t) { return t->name == target; });
    if (task != tasks.end())
        (*task)->press();
    else
        press(QString::fromStdString(target));
}

void MainGameScreen::dismissGuide() {
    GuideData::dismiss(engine.gameManager);
    updateTasks();
}

// Maps button names to actions and ignores a name that is not listed. simulate() takes no
// arguments, so "Single" and "UntilNeeded" first set the member it reads, while "Multiple" leaves
// that to its slider popup.
void MainGameScreen::press(const QString& button) {
    const std::string b = button.toStdString();
    GameManager& gm = engine.gameManager;
    if (b == "SaveGame") open("Save Game");
    else if (b == "QuickSave") quickSave();
    else if (b == "MainMenu") menu();
    else if (b == "ChangeTheme") engine.themes.toggleTheme();
    else if (b == "BuyScript") open("Buy Scripts");
    else if (b == "CreateScript") open("Create Script", gm.gameInfo.studio ? gm.gameInfo.studio->studioID : std::string());
    else if (b == "CurrentMovies") open("Current Movies");
    else if (b == "Stats") open("Studio Stats");
    else if (b == "Information") infoPopup();
    else if (b == "Search") open("Search");
    else if (b == "Settings") settingsPopup();
    else if (b == "Schedule") open("Movie Schedule");
    else if (b == "YearlyCalendar") open("Calendar");
    else if (b == "GenreTrends") open("Genre Trends");
    else if (b == "Awards") open("Awards");
    else if (b == "Studios") open("Studios");
    else if (b == "News") open("News");
    else if (b == "Career") open("Career");
    else if (b == "GuideGo") takeGuideStep();
    else if (b == "GuideSkip") dismissGuide();
    else if (b == "Single") {
        weeksToSim = 1;
        simulate();
    } else if (b == "Multiple") multipleSimulation();
    else if (b == "UntilNeeded") {
        untilNeeded = true;
        simulate();
    }
}

void MainGameScreen::menu() {
    GameManager& gm = engine.gameManager;
    // Classic keeps its leave warning as it is; Contest's menu also offers the way out of the career.
    if (!RuleSet::contest(gm) || Retire::check(gm) != Retire::Refusal::None) {
        engine.screenManager.back();
        return;
    }
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowChoice("Warning", "Menu", std::string(CONTEST_MENU),
                      {{"CANCEL", [&popups] { popups.ClearPopupQueue(); }},
                       {"RETIRE", [this] { RetirePopups::ask(engine); }},
                       {"LEAVE", [this] {
                            engine.popupManager.ClearPopupQueue();
                            engine.screenManager.openScreen("Main Menu");
                        }}});
    // Button 0 is CANCEL, so the focus starts on the choice that stays in the game.
    if (Popup* choice = popups.lastPopup()) choice->setFocusButton(0);
}

// Starts one command as a background job, with simulated() as the step after it. A call during a
// running job, or one refused by SimulateWeeks::check(), ends before the marks of the last command
// are touched.
void MainGameScreen::simulate() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    if (simulating || SimulateWeeks::check(engine.gameManager, weeksToSim) != SimulateWeeks::Refusal::None) {
        // Without this reset the request would linger, and a later "Single" press would run until
        // needed instead of for one week.
        untilNeeded = false;
        return;
    }
    simulating = true;
    stopNote.clear();
    const int n = weeksToSim;
    // Reads and clears the flag in one step, so it counts for this command alone. The job gets
    // copies of it and of n and does not depend on members that may change while it runs.
    const bool untilNeed = std::exchange(untilNeeded, false);
    if (untilNeed)
        popups.ShowPopup("Loading", "Simulating Until Needed", "Simulating weeks until something needs you...");
    else if (n == 1)
        popups.ShowPopup("Loading", "Simulating Week", "Simulating week...");
    else
        popups.ShowPopup("Loading", "Simulating " + std::to_string(n) + " Weeks", "Simulating " + std::to_string(n) + " weeks...");
    GameManager& gm = engine.gameManager;
    // These marks must be taken before the job is added, because the job advances the game's week.
    // Taken later, they could miss the first weeks of the command.
    simulatedFrom = gm.gameInfo.week;
    simulatedGame = gm.gameInfo.saveName;
    reportMark = WeekReport::mark(gm);
    // Shared by both lambdas: the job writes the result and the second one reads it, so the second
    // relies on running after the job has finished.
    auto stopped = std::make_shared<SimulateUntilNeeded::Result>();
    gm.threadManager.addThread(std::make_unique<CustomThread>(
        [&gm, n, untilNeed, stopped] {
            if (untilNeed)
                *stopped = SimulateUntilNeeded::run(gm);
            else
                SimulateWeeks::apply(gm, n);
            return true;
        },
        [this, untilNeed, stopped](bool) {
            if (untilNeed) {
                const std::string why = SimulateUntilNeeded::describe(*stopped);
                const int weeks = stopped->weeks;
                // One week without a reason gives "1 week, nothing needed you"; five weeks with
                // one give "5 weeks. " followed by the reason.
                stopNote = QString::fromStdString(
                    (weeks == 1 ? std::string("1 week") : std::to_string(weeks) + " weeks") +
                    (why.empty() ? std::string(", nothing needed you") : ". " + why));
                showNote(stopNote);
            }
            simulated();
        }));
}

void MainGameScreen::simulated() {
    simulating = false;
    GameManager& gm = engine.gameManager;
    // Compares the game with the mark from before the job. It is stored ahead of the auto-save and
    // refresh(), so that both start with the new report in the game.
    gm.gameInfo.weekReport = WeekReport::since(gm, reportMark);
    autoSave();
    refresh();
}

void MainGameScreen::multipleSimulation() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Multiple Simulation", "How Many Weeks to Sim?", "", {"CANCEL", "SIMULATE"},
                     [&popups] { popups.ClearPopupQueue(); },
                     [this] {
                         // The slider must be read before simulate(), which clears the popup
                         // queue. The cast drops fractions, so 7.9 gives 7, and the count cannot
                         // fall below 1.
                         if (const Popup* popup = engine.popupManager.GetPopup())
                             weeksToSim = std::max(1, static_cast<int>(popup->sliderValue()));
                         simulate();
                     });
    Popup* popup = popups.GetPopup();
    if (!popup) return;
    popup->setSliderRange(1, MAX_WEEKS_TO_SIM);
    popup->setSliderValue(1);
    popup->setSliderLabel(QStringLiteral("1 Week"));
    // Attached after the starting value is set, which is why the first label is written by hand
    // above.
    popup->onSliderChanged = [popup](double value) {
        const int weeks = static_cast<int>(value);
        popup->setSliderLabel(weeks == 1 ? QStringLiteral("1 Week") : QString::number(weeks) + QStringLiteral(" Weeks"));
    };
}

void MainGameScreen::autoSave() {
    SavingPopup::start(engine.gameManager, engine.popupManager, SaveGame::Kind::Auto, {},
                       [this](bool result) { autoSaved(result); });
}

// Every outcome goes on to showResults(), so a failed save does not swallow the results of the
// weeks. With quiet weeks a success goes on at once; otherwise the results wait for the message's
// callback.
void MainGameScreen::autoSaved(bool result) {
    PopupManager& popups = engine.popupManager;
    if (result && engine.playSettings.quietWeeks()) {
        // A new note replaces the one on screen, so the reason the command stopped is repeated
        // here or it would vanish early. simulate() cleared stopNote, so a plain one-week command
        // shows the save text alone.
        showNote(stopNote.isEmpty() ? QStringLiteral("Game auto-saved") : stopNote + QStringLiteral(" \u00b7 Game auto-saved"));
        showResults();
    } else if (result) {
        MessagePopups::success(popups, "Save Successful", "Your game was successfully auto-saved", [this] { showResults(); });
    } else {
        // The system's reason goes on a line of its own.
        const std::string& reason = engine.gameManager.saveManager.saveError();
        MessagePopups::error(popups, "There was an error auto-saving your game" + (reason.empty() ? "" : "\n" + reason),
                             [this] { showResults(); });
    }
}

// Works down from the gravest outcome: career end, bankruptcy, best picture, plain recap. The
// first two can both apply, and then the summary screen is opened before the bankruptcy popup.
// Either one skips the celebration and the recap.
void MainGameScreen::showResults() {
    // The board or the creditors ended the career during these weeks: its summary opens by itself.
    const std::optional<Career::Ending>& ending = engine.gameManager.career.ending;
    // For a command started in week 10, an ending in week 12 counts, but one dated week 10 or
    // earlier is old and does not open the summary again.
    const bool forcedOut = ending && ending->week > simulatedFrom &&
                           (ending->reason == Career::End::Dismissed || ending->reason == Career::End::Bankrupt);
    if (forcedOut) {
        engine.popupManager.ClearPopupQueue();
        engine.screenManager.openScreen("Career Summary");
    }
    // A Contest studio that went bankrupt: the game ends with its summary instead of the recap.
    if (const std::string summary = BankruptcySummary::of(engine.gameManager); !summary.empty()) {
        PopupManager& popups = engine.popupManager;
        popups.ClearPopupQueue();
        popups.ShowPopup("Warning", "Bankrupt", summary, {"LOAD A SAVE", "NEW STUDIO"},
                         [this] {
                             engine.popupManager.ClearPopupQueue();
                             engine.screenManager.openScreen("Load Game");
                         },
                         [this] {
                             engine.popupManager.ClearPopupQueue();
                             engine.screenManager.openScreen("Start Game");
                         });
        return;
    }
    if (forcedOut) return;
    if (!engine.gameManager.gameInfo.bestPicture) {
        showRecap();
        return;
    }
    // Plays until OK is pressed; that callback stops it before the recap follows.
    engine.confetti.play();
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Best Picture", "Best Picture",
                     "Congratulations! You have won best picture at this year's Best in Show awards!", {"OK"},
                     [this] {
                         engine.confetti.stop();
                         showRecap();
                     });
}

// Copies the figures and emits before the popup is made, so that its panel finds the new values.
// With quiet weeks no popup opens and the figures become a line of the report.
void MainGameScreen::showRecap() {
    const GameInfo& info = engine.gameManager.gameInfo;
    nominations = info.awardNominations;
    wins = info.awardWins;
    boxOffice = QString::fromStdString(Helper::formatMoney(info.boxOffice));
    emit recapChanged();
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    if (engine.playSettings.quietWeeks()) {
        // refresh() may have added this line already; the same key is written again, so it is
        // replaced and not doubled.
        addQuietRecap();
        emit studioChanged();
        return;
    }
    popups.ShowPopup("Recap", "Weekly Recap", "", {"OK"}, [&popups] { popups.ClearPopupQueue(); });
    if (Popup* popup = popups.GetPopup()) popup->setPanel(QStringLiteral("RecapPanel.qml"));
}

bool MainGameScreen::isSaving() const { return engine.gameManager.saveManager.saving(); }

void MainGameScreen::settingsPopup() {
    PopupManager& popups = engine.popupManager;
    // Popups already queued are kept, as nothing clears them here. The early return also matters
    // for the next line, which uses lastPopup() without a check.
    if (!popups.ShowPopup("Info", "Settings", "", {"OK"}, [&popups] { popups.ClearPopupQueue(); })) return;
    popups.lastPopup()->setPanel(QStringLiteral("SettingsPanel.qml"));
}

void MainGameScreen::addQuietRecap() {
    // An empty report, as in a game without a studio, has no "shown" entry; that converts to false
    // and no line is added.
    if (report.value(QStringLiteral("shown")).toBool() != true) return;
    const GameInfo& info = engine.gameManager.gameInfo;
    // Chained arg() calls fill the lowest marker left, so they must stay in the order money,
    // nominations, wins.
    report[QStringLiteral("recap")] = QStringLiteral("Box Office $%1 \u00b7 Award Nominations %2 \u00b7 Award Wins %3")
                                          .arg(QString::fromStdString(Helper::formatMoney(info.boxOffice)))
                                          .arg(info.awardNominations)
                                          .arg(info.awardWins);
}

void MainGameScreen::showNote(const QString& text) {
    note = text;
    // If a second note follows the first after two seconds, the first timer finds 1 against a
    // serial of 2 and returns, and the second note keeps its full time.
    const int shown = ++noteSerial;
    emit noteChanged();
    engine.wait(NOTE_SECONDS, [this, shown] {
        if (shown != noteSerial) return;
        note.clear();
        emit noteChanged();
    });
}

void MainGameScreen::quickSave() {
    if (isSaving()) return;
    MessagePopups::confirm(engine.popupManager, "A file with this name already exsits. Do you want to overwrite it?",
                           "OVERWRITE", [this] { quickSaveConfirmed(); });
}

void MainGameScreen::quickSaveConfirmed() {
    GameManager& gm = engine.gameManager;
    // Checked here and not in quickSave(), since the game's state may have changed while the
    // question was open. A refusal ends without a message.
    if (SaveGame::check(gm, SaveGame::Kind::Quick) != SaveGame::Refusal::None) return;
    SavingPopup::start(gm, engine.popupManager, SaveGame::Kind::Quick, {}, [this](bool result) { quickSaved(result); });
}

// Unlike after an auto-save, nothing follows the message, as no weeks were simulated and there are
// no results to show.
void MainGameScreen::quickSaved(bool result) {
    PopupManager& popups = engine.popupManager;
    if (result) {
        MessagePopups::success(popups, "Save Successful", "Your game was successfully saved");
    } else {
        MessagePopups::error(popups, "There was an error saving your game");
    }
}

}  // namespace backlot

#include "ui/screens/MainGameScreen.h"

#include <QVariantMap>
#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "core/CustomThread.h"
#include "core/Helper.h"
#include "simulation/MainSimulation.h"
#include "ui/cards/NewsCards.h"
#include "ui/cards/PrestigeData.h"
#include "ui/cards/WeekReportData.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"
#include "ui/cards/StudioCards.h"

namespace backlot {
namespace {

// "Hire Writer: 1 Movie", "Hire Writers: 3 Movies".
std::string countLabel(const std::string& one, const std::string& many, int count) {
    if (count == 1) return one + ": 1 Movie";
    return many + ": " + std::to_string(count) + " Movies";
}

}  // namespace

void MainGameScreen::opened() {
    setHelp(HELP);
    openHelpOnce("MainGame");
    CustomBehaviour::opened();
    initialize();
    resetScroll(1);
}

void MainGameScreen::initialize() {
    simulating = false;
    weeksToSim = 1;
    refresh();
}

void MainGameScreen::refresh() {
    GameManager& gm = engine.gameManager;
    progress.clear();
    report.clear();
    if (const Studio* studio = gm.gameInfo.studio) {
        StudioCards::updateInfoPanel(engine, panel, *studio);
        progress = PrestigeData::of(gm.gameInfo.prestige);
        report = WeekReportData::of(gm, gm.gameInfo.weekReport);
    } else {
        panel.data.clear();
        panel.logo.clear();
        panel.refresh();
    }
    emit studioChanged();
    weekOfYear = Helper::getWeek(gm.gameInfo.week);
    yearNumber = Helper::getYear(gm.gameInfo.week);
    emit weekChanged();
    updateTasks();
    updateHeadlines();
}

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
        const std::int32_t to = feed.all().back().week;
        span = QString::fromStdString(from == to ? "From " + label(to) : "From " + label(from) + " to " + label(to));
    }
    shownHeadlines = static_cast<int>(best.size());
    for (std::size_t i = 0; i < best.size(); ++i) {
        NewsCards::fill(engine, headlineCards[i].data, *best[i]);
        headlineCards[i].refresh();
    }
    emit headlinesChanged();
}

QVariantList MainGameScreen::headlineList() {
    QVariantList list;
    for (CardView& card : headlineCards) list.push_back(QVariant::fromValue(static_cast<QObject*>(&card)));
    return list;
}

Task* MainGameScreen::addTask(const std::string& taskName, const std::string& label, std::function<void()> action) {
    Task* task = engine.gameManager.taskManager.getTask(taskName);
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
    const int w = Helper::getWeek(gm.gameInfo.week);
    const auto showName = [&gm](int show) {
        const Award* award = gm.awardManager.getAward(show);
        return award ? award->formalName : std::string();
    };
    const auto awards = [this, &showName](int show, const std::string& suffix) {
        addTask("Awards", showName(show) + suffix, [this, show] { open("Awards", std::to_string(show)); });
    };
    // Nominations and winners of the winter shows (3, 4, 0), from the second season on.
    constexpr int WINTER_SHOWS[3] = {3, 4, 0};
    if (gm.gameInfo.week >= 48) {
        if (w >= 8 && w <= 10) awards(WINTER_SHOWS[w - 8], " Nominations");
        if (w >= 11 && w <= 13) awards(WINTER_SHOWS[w - 11], " Winners");
    }
    // The festivals: the auction runs two weeks, and its winners show beside it.
    const auto festival = [this, &showName, &awards](int show) {
        addTask("Festival", showName(show) + " Auction", [this] { open("Festival"); });
        awards(show, " Winners");
    };
    if (w == 17 || w == 18) festival(2);
    if (w == 35 || w == 36) festival(1);
}

void MainGameScreen::updateTasks() {
    tasks.clear();
    addAwardTasks();
    GameManager& gm = engine.gameManager;
    int noWriter = 0, noDirector = 0, noCast = 0, marketing = 0, active = 0;
    if (const Studio* studio = gm.gameInfo.studio) {
        for (const std::string& id : studio->movies) {
            const Movie* movie = gm.movieManager.getMovie(id);
            if (!movie) continue;
            switch (movie->stage) {
                case MovieStage::Stage::Script:
                    ++active;
                    if (!movie->writer) ++noWriter;
                    break;
                case MovieStage::Stage::Casting:
                    ++active;
                    if (!movie->director)
                        ++noDirector;
                    else if (std::any_of(movie->cast.begin(), movie->cast.end(), [](const Cast& c) { return !c.contract; }))
                        ++noCast;
                    break;
                case MovieStage::Stage::Filming: ++active; break;
                case MovieStage::Stage::Marketing: ++marketing; break;
                default: break;
            }
        }
    }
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
    if (index < 0 || static_cast<std::size_t>(index) >= tasks.size()) return;
    tasks[static_cast<std::size_t>(index)]->press();
}

void MainGameScreen::open(const std::string& screen, const std::string& value) {
    engine.screenManager.openScreen(screen, value);
}

void MainGameScreen::press(const QString& button) {
    const std::string b = button.toStdString();
    GameManager& gm = engine.gameManager;
    if (b == "SaveGame") open("Save Game");
    else if (b == "QuickSave") quickSave();
    else if (b == "MainMenu") engine.screenManager.back();
    else if (b == "ChangeTheme") gm.toggleTheme();
    else if (b == "BuyScript") open("Buy Scripts");
    else if (b == "CreateScript") open("Create Script", gm.gameInfo.studio ? gm.gameInfo.studio->studioID : std::string());
    else if (b == "CurrentMovies") open("Current Movies");
    else if (b == "Stats") open("Studio Stats");
    else if (b == "Information") infoPopup();
    else if (b == "Search") open("Search");
    else if (b == "Schedule") open("Movie Schedule");
    else if (b == "YearlyCalendar") open("Calendar");
    else if (b == "GenreTrends") open("Genre Trends");
    else if (b == "Awards") open("Awards");
    else if (b == "Studios") open("Studios");
    else if (b == "News") open("News");
    else if (b == "Single") {
        weeksToSim = 1;
        simulate();
    } else if (b == "Multiple") multipleSimulation();
}

void MainGameScreen::simulate() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    if (simulating) return;
    simulating = true;
    const int n = weeksToSim;
    if (n == 1)
        popups.ShowPopup("Loading", "Simulating Week", "Simulating week...");
    else
        popups.ShowPopup("Loading", "Simulating " + std::to_string(n) + " Weeks", "Simulating " + std::to_string(n) + " weeks...");
    GameManager& gm = engine.gameManager;
    simulatedFrom = gm.gameInfo.week;
    simulatedGame = gm.gameInfo.saveName;
    reportMark = WeekReport::mark(gm);
    gm.threadManager.addThread(std::make_unique<CustomThread>(
        [&gm, n] {
            gm.gameInfo.clearWeeklySim();
            for (int i = 0; i < n; ++i) MainSimulation::simulateWeek(gm);
            return true;
        },
        [this](bool) { simulated(); }));
}

void MainGameScreen::simulated() {
    simulating = false;
    GameManager& gm = engine.gameManager;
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
                         if (const Popup* popup = engine.popupManager.GetPopup())
                             weeksToSim = std::max(1, static_cast<int>(popup->sliderValue()));
                         simulate();
                     });
    Popup* popup = popups.GetPopup();
    if (!popup) return;
    popup->setSliderRange(1, MAX_WEEKS_TO_SIM);
    popup->setSliderValue(1);
    popup->setSliderLabel(QStringLiteral("1 Week"));
    popup->onSliderChanged = [popup](double value) {
        const int weeks = static_cast<int>(value);
        popup->setSliderLabel(weeks == 1 ? QStringLiteral("1 Week") : QString::number(weeks) + QStringLiteral(" Weeks"));
    };
}

void MainGameScreen::autoSave() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Loading", "Saving Game", "Please wait while your game is auto-saved");
    saving = true;
    GameManager& gm = engine.gameManager;
    gm.threadManager.addThread(gm.saveManager.saveJob(SaveManager::autoSaveName(gm.gameInfo.saveName),
                                                      [this](bool result) { autoSaved(result); }));
}

void MainGameScreen::autoSaved(bool result) {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    saving = false;
    if (result) {
        MessagePopups::success(popups, "Save Successful", "Your game was successfully auto-saved", [this] { showResults(); });
    } else {
        // The system's reason goes on a line of its own.
        const std::string& reason = engine.gameManager.saveManager.saveError();
        MessagePopups::error(popups, "There was an error auto-saving your game" + (reason.empty() ? "" : "\n" + reason),
                             [this] { showResults(); });
    }
}

void MainGameScreen::showResults() {
    if (!engine.gameManager.gameInfo.bestPicture) {
        showRecap();
        return;
    }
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

void MainGameScreen::showRecap() {
    const GameInfo& info = engine.gameManager.gameInfo;
    nominations = info.awardNominations;
    wins = info.awardWins;
    boxOffice = QString::fromStdString(Helper::formatMoney(info.boxOffice));
    emit recapChanged();
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Recap", "Weekly Recap", "", {"OK"}, [&popups] { popups.ClearPopupQueue(); });
    if (Popup* popup = popups.GetPopup()) popup->setPanel(QStringLiteral("RecapPanel.qml"));
}

void MainGameScreen::quickSave() {
    if (saving) return;
    MessagePopups::confirm(engine.popupManager, "A file with this name already exsits. Do you want to overwrite it?",
                           "OVERWRITE", [this] { quickSaveConfirmed(); });
}

void MainGameScreen::quickSaveConfirmed() {
    if (saving) return;
    saving = true;
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Loading", "Saving Game", "Please wait while your game is saved");
    GameManager& gm = engine.gameManager;
    gm.threadManager.addThread(gm.saveManager.saveJob(SaveManager::quickSaveName(gm.gameInfo.saveName),
                                                      [this](bool result) { quickSaved(result); }));
}

void MainGameScreen::quickSaved(bool result) {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    saving = false;
    if (result) {
        MessagePopups::success(popups, "Save Successful", "Your game was successfully saved");
    } else {
        MessagePopups::error(popups, "There was an error saving your game");
    }
}

}  // namespace backlot

#pragma once

#include <QString>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/WeekReport.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class Task;

// "Main Game", the hub of a running game: the player's studio, the week and year, the buttons to
// every other screen, the open tasks, saving, and the simulate command with its auto-save, the
// best-picture celebration and the weekly recap.
class MainGameScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::CardView* panel READ panelObject CONSTANT)
    Q_PROPERTY(QVariantMap prestigeProgress READ prestigeProgress NOTIFY studioChanged)
    Q_PROPERTY(int week READ week NOTIFY weekChanged)
    Q_PROPERTY(int year READ year NOTIFY weekChanged)
    Q_PROPERTY(QVariantList tasks READ taskList NOTIFY tasksChanged)
    Q_PROPERTY(int recapNominations READ recapNominations NOTIFY recapChanged)
    Q_PROPERTY(int recapWins READ recapWins NOTIFY recapChanged)
    Q_PROPERTY(QString recapBoxOffice READ recapBoxOffice NOTIFY recapChanged)
    Q_PROPERTY(QVariantList headlines READ headlineList CONSTANT)
    Q_PROPERTY(int headlineCount READ headlineCount NOTIFY headlinesChanged)
    Q_PROPERTY(QString headlineSpan READ headlineSpan NOTIFY headlinesChanged)
    Q_PROPERTY(QVariantMap weekReport READ weekReportData NOTIFY studioChanged)
    // The board's goals in one line, and the milestone the last simulate command earned.
    Q_PROPERTY(QString careerLine READ careerLine NOTIFY weekChanged)
    Q_PROPERTY(QString milestoneNote READ milestoneNote NOTIFY weekChanged)
    Q_PROPERTY(QString note READ noteText NOTIFY noteChanged)
    // The first-film checklist (GuideData), refreshed with the tasks.
    Q_PROPERTY(QVariantMap guide READ guideData NOTIFY tasksChanged)

public:
    static constexpr const char* HELP =
        "Congratulations on starting a new studio! Your goal is to get your studio prestige to 5 stars, win awards, "
        "and make as much money as you can.\n\n<b>Scripts:</b> To get started you should either <i>Buy Scripts</i> "
        "or start your own with <i>Custom Scripts</i>\n\n<b>My Current Movies:</b> This is the most important screen, "
        "as it will keep you up to date with all your movies in development.\n\n<b>Search:</b> This is how you'll "
        "find wrtiers, directors, and actors to hire.\n\n<b>Simulate:</b> Once you are done for the week tap the "
        "<i>Simulate Week</i> task to move to the next week\n\n<b>Analytics:</b> This section will show you "
        "everything that is going on with other studios, as well as important dates and trends.\n\n<b>Save:</b> "
        "Save often so you don't lose progress.";
    // The most weeks one simulate command covers (simulating until needed as well).
    static constexpr int MAX_WEEKS_TO_SIM = 48;
    static constexpr std::string_view CONTEST_MENU =
        "Go back to the main menu, or retire from the studio? Any unsaved progress will be lost when you leave.";
    static constexpr std::size_t HEADLINES = 3;

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void initialize();
    // Refreshes the studio panel, the week and the task list.
    void refresh();
    void updateTasks();
    // The best headlines of the last simulate command (before any, of the latest week in the news).
    void updateHeadlines();

    // A button of one of the panels, by its name ("SaveGame", "QuickSave", "Single", ...).
    Q_INVOKABLE void press(const QString& button);
    // The task button at `index` of the list.
    Q_INVOKABLE void pressTask(int index);

    void simulate();
    // The Menu button: the leave warning, which under Contest also offers to retire.
    void menu();
    void multipleSimulation();
    void quickSave();
    void autoSave();

    // The studio panel, filled like the studio screen's.
    CardView& getPanel() { return panel; }
    CardView* panelObject() { return &panel; }
    // The player's points within their prestige level (PrestigeData); empty without a studio.
    QVariantMap prestigeProgress() const { return progress; }
    int week() const { return weekOfYear; }
    int year() const { return yearNumber; }
    QString careerLine() const;
    QString milestoneNote() const;
    QVariantList taskList() const;
    // The tasks shown, in order.
    const std::vector<Task*>& getTasks() const { return tasks; }
    int recapNominations() const { return nominations; }
    int recapWins() const { return wins; }
    QString recapBoxOffice() const { return boxOffice; }
    // Headline cards 0 to headlineCount() - 1 are shown (NewsCards' fields).
    CardView& headline(std::size_t index) { return headlineCards[index]; }
    int headlineCount() const { return shownHeadlines; }
    // The weeks the headlines were chosen from: "Y2 W1 to Y2 W48", or one week.
    QString headlineSpan() const { return span; }
    QVariantList headlineList();
    // What the last simulate command did to the player's films (WeekReportData).
    QVariantMap weekReportData() const { return report; }
    // A short note in place of a popup ("Quiet weeks"): shown for NOTE_SECONDS, empty otherwise.
    static constexpr double NOTE_SECONDS = 3;
    QString noteText() const { return note; }
    QVariantMap guideData() const { return guide; }

    bool isSimulating() const { return simulating; }
    // A save of the game is under way (from any screen).
    bool isSaving() const;
    int getWeeksToSim() const { return weeksToSim; }

signals:
    // The prestige progress and the last command's report were refreshed.
    void studioChanged();
    void weekChanged();
    void tasksChanged();
    void recapChanged();
    void headlinesChanged();
    void noteChanged();

private:
    Task* addTask(const std::string& taskName, const std::string& label, std::function<void()> action);
    void addAwardTasks();
    void simulated();
    void autoSaved(bool result);
    void quickSaveConfirmed();
    void quickSaved(bool result);
    void showResults();
    void showRecap();
    void showNote(const QString& text);
    // The theme, text size, high contrast and quiet weeks, without leaving the game.
    void settingsPopup();
    // With "Quiet weeks", the recap's figures as a line of the last command's list.
    void addQuietRecap();
    void open(const std::string& screen, const std::string& value = {});
    // The guide's "Go": presses the control of its next step. "Skip guide" puts it away on this device.
    void takeGuideStep();
    void dismissGuide();

    bool simulating = false;
    int weeksToSim = 1;
    // The next simulate command runs until something needs the player.
    bool untilNeeded = false;
    // How the last such command ended, for the notes.
    QString stopNote;
    std::vector<Task*> tasks;
    QVariantMap progress;
    QVariantMap report;
    QVariantMap guide;
    // The player's films before the running simulate command, to tell what it did.
    WeekReport::Mark reportMark;
    // Copied when the panel is refreshed: a running simulation job advances the game's own week.
    int weekOfYear = 1;
    int yearNumber = 0;
    CardView panel;
    int nominations = 0;
    int wins = 0;
    QString boxOffice;
    // The week the last simulate command started from, and in which game; none before the first one.
    std::optional<std::int32_t> simulatedFrom;
    std::string simulatedGame;
    std::array<CardView, HEADLINES> headlineCards;
    int shownHeadlines = 0;
    QString span;
    QString note;
    // Which note is shown, so that an older note's timer does not clear a newer one.
    int noteSerial = 0;
};

}  // namespace backlot

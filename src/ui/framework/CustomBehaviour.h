#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace backlot {

class Engine;
class GameManager;

// The base of every screen controller: the game root, the header's buttons (back, help, home), the
// one-time help popup, and the scroll, tab and value memory that the history restores.
// Controllers name this base (and SaveListScreen) with its namespace: Qt 6.4's QML type registrar
// finds a base class only by the name written, and the views are type-checked through that chain.
class CustomBehaviour : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString helpStr READ helpText NOTIFY helpChanged)
    Q_PROPERTY(bool addedSpacer READ spacerAdded NOTIFY spacerChanged)
    Q_PROPERTY(double scrollPosition READ storedScrollPosition NOTIFY scrollRequested)

public:
    // Named numbers a screen keeps across navigation (selected tab, page, filter).
    using Tabs = std::map<std::string, double>;
    // One row of the upcoming-dates strip.
    struct WeeksUntil {
        std::string holiday;
        std::int32_t weeksUntil = 0;
    };
    explicit CustomBehaviour(Engine& engine);

    // On the first call, takes the root and sets the default back action; then reset() every time.
    void init();
    // Once per screen: the end spacer of the scrolling list.
    virtual void reset();
    // The screen's opening code, run at the end of the frame in which it became visible. Screens
    // override it, set their help, and call the base, which binds the header and restores the scroll.
    virtual void opened();

    void openHelp();
    // The general-information popup: the player studio's logo and figures and the upcoming dates.
    void infoPopup();
    // Shows the help of `key` when this device and this save have not shown it yet.
    void openHelpOnce(const std::string& key);
    void setHelp(const std::string& text);
    QString helpText() const { return QString::fromStdString(helpStr); }

    void waitFrame(std::function<void()> action);
    void wait(double seconds, std::function<void()> action);
    void setBackCallback(std::function<void()> action) { backAction = std::move(action); }

    // The list's live position (1 top, 0 bottom), or 1 when the view never reported one.
    double getScrollPosition() const { return liveScroll; }
    // Reported by the view whenever its list moves.
    Q_INVOKABLE void updateScrollPosition(double position) { liveScroll = position; }
    // The position restored on the next open.
    void setScrollPosition(double position) { scrollPosition = position; }
    double storedScrollPosition() const { return scrollPosition; }
    void resetScroll() { resetScroll(scrollPosition); }
    void resetScroll(double position);

    double getTab(const std::string& name) const;
    void updateTab(const std::string& name, double value) { screenTabs[name] = value; }
    void removeTab(const std::string& name) { screenTabs.erase(name); }
    void updateTabs(const Tabs& tabs) { screenTabs = tabs; }
    const Tabs& getTabs() const { return screenTabs; }
    void resetScreen();
    void updateScreen(const std::string& value) { screenValue = value; }
    const std::string& getScreenValue() const { return screenValue; }

    // Weeks from the current week to `holiday`, a key of Calendar::DATES: 0 in the weeks the box office
    // pays it, and 0 for an unknown key.
    std::int32_t getWeeksUntil(const std::string& holiday) const;
    // The same for a week of the year from 1 to 48.
    static std::int32_t weeksUntilFrom(const std::string& holiday, int weekOfYear);
    static std::string getWeekString(std::int32_t weeks);
    // Rebuilds weeksUntil: every date, nearest first.
    void updateWeeksUntil();
    const std::vector<WeeksUntil>& getWeeksUntilRows() const { return weeksUntil; }

    bool spacerAdded() const { return addedSpacer; }
    void markSpacerAdded();

    // Header buttons.
    Q_INVOKABLE void pressBack();
    Q_INVOKABLE void pressHelp() { openHelp(); }
    Q_INVOKABLE void pressHome();
    Q_INVOKABLE void pressInfo() { infoPopup(); }

signals:
    void helpChanged();
    void spacerChanged();
    // Asks the view to move its list to the top-left and to `position` vertically.
    void scrollRequested(double position);

protected:
    Engine& engine;
    GameManager* gameManager = nullptr;

private:
    bool initiated = false;
    bool addedSpacer = false;
    std::string helpStr;
    std::function<void()> backAction;
    double scrollPosition = 1;
    double liveScroll = 1;
    Tabs screenTabs;
    std::string screenValue;
    std::vector<WeeksUntil> weeksUntil;
};

}  // namespace backlot

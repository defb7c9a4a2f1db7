#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/CustomBehaviour.h"
#include "ui/framework/DropOutStack.h"

namespace backlot {

class Engine;

// Opens screens by name, hides the previous one and keeps the history that the back key walks, with
// each visited screen's scroll position, value and tabs.
class ScreenManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentScreen READ currentScreenName NOTIFY currentScreenChanged)
    Q_PROPERTY(QVariantList screens READ screenList CONSTANT)

public:
    static constexpr std::size_t HISTORY_SIZE = 600;

    // One visited screen.
    struct History {
        std::string screen;
        std::string value;
        double scroll = 1;
        CustomBehaviour::Tabs tabs;
        void setValue(const std::string& v) { value = v; }
        void setScroll(double s) { scroll = s; }
        void setTabs(const CustomBehaviour::Tabs& t) { tabs = t; }
    };

    explicit ScreenManager(Engine& engine);

    // Adds a screen: its name, its view (a QML file under qrc:/qml/) and its controller; replaces the
    // screen already registered under that name.
    template <typename Screen>
    Screen& registerScreen(const std::string& name, const QString& qmlFile) {
        auto screen = std::make_unique<Screen>(engine);
        Screen& ref = *screen;
        addScreen(name, qmlFile, std::move(screen));
        return ref;
    }
    void addScreen(const std::string& name, const QString& qmlFile, std::unique_ptr<CustomBehaviour> screen);

    void initialize();
    bool openScreen(const std::string& screenName, const std::string& value = {});
    bool openScreen(const std::string& screenName, double scrollPosition, const std::string& value,
                    const CustomBehaviour::Tabs& tabs, bool forward);
    void back() { back(std::string()); }
    void back(const std::string& screen);
    void back(const History& history);
    CustomBehaviour* getScreen(const std::string& name) const;
    void updateHistory(const std::string& screen);

    const std::string& getCurrentScreen() const { return currentScreen; }
    const std::string& getCurrentValue() const { return currentValue; }
    QString currentScreenName() const { return QString::fromStdString(currentScreen); }
    const DropOutStack<History>& getHistory() const { return history; }
    QVariantList screenList() const;
    // Screens whose views the window builds ahead, before they first open (the launch's pick).
    void setAhead(std::vector<std::string> names) { ahead = std::move(names); }
    bool isAhead(const std::string& name) const { return std::find(ahead.begin(), ahead.end(), name) != ahead.end(); }

    static inline const std::string MAIN_MENU = "Main Menu";
    static inline const std::string MAIN_GAME = "Main Game";
    static inline const std::string INITIAL = "Initial";

signals:
    void currentScreenChanged();

private:
    struct Entry {
        std::string name;
        QString qml;
        std::unique_ptr<CustomBehaviour> screen;
    };

    Engine& engine;
    std::vector<Entry> entries;
    std::string currentScreen = MAIN_MENU;
    std::string currentValue;
    DropOutStack<History> history{HISTORY_SIZE};
    std::vector<std::string> ahead;
};

}  // namespace backlot

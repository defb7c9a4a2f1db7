#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/popups/Popup.h"

namespace backlot {

// Every message, confirmation, prompt and waiting notice: a queue of popups of which the first is
// shown, one at a time, above every screen.
class PopupManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(backlot::Popup* current READ currentObject NOTIFY currentChanged)

public:
    // Template name and the QML view that draws it.
    struct Template {
        const char* name;
        const char* view;
    };
    static const std::vector<Template>& templates();

    PopupManager() = default;

    void initialize() { ClearPopupQueue(); }
    // Queues a popup of `templateName`; the first button gets `cancelCallback`, the second
    // `acceptCallback`. False, and nothing shown, for an unknown template.
    bool ShowPopup(const std::string& templateName, const std::string& title, const std::string& message,
                   const std::vector<std::string>& labels = {}, std::function<void()> cancelCallback = {},
                   std::function<void()> acceptCallback = {}, const std::string& image = {});
    // Queues a popup of `templateName` with one button per entry, in order, each running its callback.
    // False, and nothing shown, for an unknown template.
    bool ShowChoice(const std::string& templateName, const std::string& title, const std::string& message,
                    std::vector<std::pair<std::string, std::function<void()>>> buttons);
    void ClearPopupQueue();
    void ClosePopup();
    Popup* GetPopup() const { return queue.empty() ? nullptr : queue.front(); }
    // The popup queued last (the one ShowPopup just added).
    Popup* lastPopup() const { return queue.empty() ? nullptr : queue.back(); }
    std::size_t queued() const { return queue.size(); }
    Popup* currentObject() const { return GetPopup(); }

signals:
    void currentChanged();

private:
    static const Template* find(const std::string& templateName);
    void queuePopup(const Template& found, const std::string& title, const std::string& message,
                    const std::vector<std::string>& labels, std::vector<std::function<void()>> callbacks,
                    const std::string& image);
    void discard(Popup* popup);

    // Popups are children of the manager, so any still queued at exit are freed with it.
    std::deque<Popup*> queue;
};

}  // namespace backlot

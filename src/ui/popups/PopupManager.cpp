/*
 * Keeps popups in a queue whose front is the one on screen. ShowPopup() and ShowChoice() look up
 * the template, turn their arguments into parallel lists of captions and callbacks, and hand them
 * to queuePopup(), which builds the Popup. currentChanged is emitted when the front changes,
 * always after the queue has been updated, so a listener reads the new state. Popups that leave
 * the queue are deleted later by the event loop.
 */
#include "ui/popups/PopupManager.h"

namespace backlot {

const std::vector<PopupManager::Template>& PopupManager::templates() {
    // Static, so the pointers find() returns into this list stay valid for the whole run.
    static const std::vector<Template> list{
        {"Error", "PopupMessage.qml"},         {"Warning", "PopupMessage.qml"},
        {"Success", "PopupMessage.qml"},       {"Loading", "PopupLoading.qml"},
        {"Help", "PopupMessage.qml"},          {"Info", "PopupMessage.qml"},
        {"Save", "PopupInput.qml"},            {"Release", "PopupInput.qml"},
        {"Multiple Simulation", "PopupSlider.qml"}, {"Recap", "PopupMessage.qml"},
        {"Best Picture", "PopupMessage.qml"},  {"Offer", "PopupInput.qml"},
        {"Person Search", "PopupMessage.qml"}, {"Movie Search", "PopupMessage.qml"},
        {"Auction", "PopupMessage.qml"},       {"Spec Script", "PopupMessage.qml"},
    };
    return list;
}

const PopupManager::Template* PopupManager::find(const std::string& templateName) {
    // The match is exact and case-sensitive; "error" finds nothing, and the caller then returns
    // false without queuing.
    for (const Template& t : templates())
        if (templateName == t.name) return &t;
    return nullptr;
}

bool PopupManager::ShowPopup(const std::string& templateName, const std::string& title, const std::string& message,
                             const std::vector<std::string>& labels, std::function<void()> cancelCallback,
                             std::function<void()> acceptCallback, const std::string& image) {
    const Template* found = find(templateName);
    if (found == nullptr) return false;
    std::vector<std::function<void()>> callbacks;
    if (cancelCallback) callbacks.push_back(std::move(cancelCallback));
    if (acceptCallback) callbacks.push_back(std::move(acceptCallback));
    queuePopup(*found, title, message, labels, std::move(callbacks), image);
    return true;
}

bool PopupManager::ShowChoice(const std::string& templateName, const std::string& title, const std::string& message,
                              std::vector<std::pair<std::string, std::function<void()>>> buttons) {
    const Template* found = find(templateName);
    if (found == nullptr) return false;
    std::vector<std::string> labels;
    std::vector<std::function<void()>> callbacks;
    for (auto& [label, callback] : buttons) {
        labels.push_back(label);
        // Pushed even when empty, so that callback i stays with label i; Popup::press() closes the
        // popup for an empty one.
        callbacks.push_back(std::move(callback));
    }
    queuePopup(*found, title, message, labels, std::move(callbacks), {});
    return true;
}

void PopupManager::queuePopup(const Template& found, const std::string& title, const std::string& message,
                              const std::vector<std::string>& labels, std::vector<std::function<void()>> callbacks,
                              const std::string& image) {
    QStringList captions;
    for (const std::string& label : labels) captions.push_back(QString::fromStdString(label));
    auto* popup = new Popup(*this, QString::fromStdString(found.name), QString::fromLatin1(found.view),
                            QString::fromStdString(title), QString::fromStdString(message), std::move(captions),
                            std::move(callbacks));
    popup->setParent(this);
    if (!image.empty()) popup->setImage(QString::fromStdString(image));
    queue.push_back(popup);
    // Only a popup that lands in an empty queue becomes the current one. A second or third waits
    // behind the front and changes nothing on screen yet.
    if (queue.size() == 1) emit currentChanged();
}

void PopupManager::ClearPopupQueue() {
    if (queue.empty()) return;
    std::deque<Popup*> closing;
    // The queue is emptied before the signal, so listeners see no current popup. Anything they
    // queue in response goes into the fresh queue and is not discarded with the old ones.
    closing.swap(queue);
    emit currentChanged();
    for (Popup* popup : closing) discard(popup);
}

void PopupManager::ClosePopup() {
    if (queue.empty()) return;
    Popup* closing = queue.front();
    // Removed before the signal, so GetPopup() already gives the next popup, or null after the
    // last, while the closing one still exists for its view.
    queue.pop_front();
    emit currentChanged();
    discard(closing);
}

void PopupManager::discard(Popup* popup) {
    // The view, or the button callback that closed it, may still hold the popup for this event.
    popup->deleteLater();
}

}  // namespace backlot

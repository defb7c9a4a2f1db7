/*
 * Keeps popups in a first-in, first-out queue whose front is the current one. ShowPopup turns a
 * request into a Popup and appends it, ClosePopup removes the front so that the next one takes its
 * place, and ClearPopupQueue removes them all. currentChanged goes out after the queue is updated,
 * and removed popups are left for the event loop to delete.
 */
#include "ui/popups/PopupManager.h"

namespace backlot {

const std::vector<PopupManager::Template>& PopupManager::templates() {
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

bool PopupManager::ShowPopup(const std::string& templateName, const std::string& title, const std::string& message,
                             const std::vector<std::string>& labels, std::function<void()> cancelCallback,
                             std::function<void()> acceptCallback, const std::string& image) {
    const Template* found = nullptr;
    for (const Template& t : templates())
        if (templateName == t.name) found = &t;
    if (found == nullptr) return false;

    QStringList captions;
    for (const std::string& label : labels) captions.push_back(QString::fromStdString(label));
    std::vector<std::function<void()>> callbacks;
    // Popup::press matches callbacks to buttons by index, and a button past the end of this list
    // closes the popup.
    if (cancelCallback) callbacks.push_back(std::move(cancelCallback));
    if (acceptCallback) callbacks.push_back(std::move(acceptCallback));
    auto* popup = new Popup(*this, QString::fromStdString(templateName), QString::fromLatin1(found->view),
                            QString::fromStdString(title), QString::fromStdString(message), std::move(captions),
                            std::move(callbacks));
    popup->setParent(this);
    if (!image.empty()) popup->setImage(QString::fromStdString(image));
    queue.push_back(popup);
    // A popup queued behind another leaves the current one unchanged, so there is nothing to
    // announce until it reaches the front.
    if (queue.size() == 1) emit currentChanged();
    return true;
}

void PopupManager::ClearPopupQueue() {
    if (queue.empty()) return;
    std::deque<Popup*> closing;
    // Emptied before the signal, so that listeners see no current popup and one they queue in
    // response is not discarded below.
    closing.swap(queue);
    emit currentChanged();
    for (Popup* popup : closing) discard(popup);
}

void PopupManager::ClosePopup() {
    if (queue.empty()) return;
    Popup* closing = queue.front();
    queue.pop_front();
    emit currentChanged();
    discard(closing);
}

void PopupManager::discard(Popup* popup) {
    // The view, or the button callback that closed it, may still hold the popup for this event.
    popup->deleteLater();
}

}  // namespace backlot

/*
 * Holds what one popup shows and reports each later change by a signal, so the view redraws. A
 * button press ends either in the caller's callback or in the manager's ClosePopup().
 */
#include "ui/popups/Popup.h"

#include <algorithm>

#include "ui/popups/PopupManager.h"

namespace backlot {

Popup::Popup(PopupManager& manager, QString templateName, QString view, QString title, QString message,
             QStringList labels, std::vector<std::function<void()>> callbacks)
    : manager(manager),
      tmpl(std::move(templateName)),
      viewFile(std::move(view)),
      titleText(std::move(title)),
      messageText(std::move(message)),
      buttonLabels(std::move(labels)),
      callbacks(std::move(callbacks)) {}

void Popup::press(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= buttonCount()) return;
    // The callback usually closes this popup: keep our own copy while it runs.
    const auto i = static_cast<std::size_t>(index);
    // There may be fewer callbacks than captions: with two labels and one callback, button 1 gets
    // an empty function and so just closes the popup.
    std::function<void()> action = i < callbacks.size() ? callbacks[i] : std::function<void()>();
    if (action)
        action();
    else
        manager.ClosePopup();
}

void Popup::setImage(const QString& url) {
    imageUrl = url;
    emit imageChanged();
}

void Popup::setStatus(const QString& text) {
    if (text == statusText) return;
    statusText = text;
    emit statusChanged();
}

void Popup::setPanel(const QString& file) {
    panelFile = file;
    emit panelChanged();
}

void Popup::setPanel(const QString& file, CardView* content) {
    // Stored before the file is set, because the panelChanged emitted there announces both
    // properties.
    panelContent = content;
    setPanel(file);
}

void Popup::setInputText(const QString& text) {
    if (text == input) return;
    input = text;
    emit inputTextChanged();
}

void Popup::setSliderLabel(const QString& text) {
    label = text;
    emit sliderChanged();
}

void Popup::setSliderRange(double first, double last, double multiplierValue) {
    from = first;
    to = last;
    multiplier = multiplierValue;
    // Pulls the current value into the new range: the initial 0 becomes 1 for a range of 1 to 10.
    // onSliderChanged isn't called here, so a caller reads the value itself. std::clamp needs
    // first <= last.
    value = std::clamp(value, from, to);
    emit sliderChanged();
}

void Popup::setSliderValue(double v) {
    v = std::clamp(v, from, to);
    // Compared after clamping, so dragging past an end that is already reached notifies no one.
    if (v == value) return;
    value = v;
    emit sliderChanged();
    if (onSliderChanged) onSliderChanged(value);
}

}  // namespace backlot

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace backlot {

class CardView;
class PopupManager;

// One shown or queued popup: its template, texts, button captions and callbacks, and the extra
// controls that the caller fills or reads (image, status line, text input, slider, a panel view).
class Popup : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/framework/CardView.h")
    Q_PROPERTY(QString templateName READ templateName CONSTANT)
    Q_PROPERTY(QString view READ view CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(QString image READ image NOTIFY imageChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString panel READ panel NOTIFY panelChanged)
    Q_PROPERTY(backlot::CardView* content READ content NOTIFY panelChanged)
    Q_PROPERTY(QString inputText READ inputText WRITE setInputText NOTIFY inputTextChanged)
    Q_PROPERTY(QString sliderLabel READ sliderLabel NOTIFY sliderChanged)
    Q_PROPERTY(double sliderFrom READ sliderFrom NOTIFY sliderChanged)
    Q_PROPERTY(double sliderTo READ sliderTo NOTIFY sliderChanged)
    Q_PROPERTY(double sliderValue READ sliderValue WRITE setSliderValue NOTIFY sliderChanged)
    Q_PROPERTY(double sliderMultiplier READ sliderMultiplier NOTIFY sliderChanged)
    Q_PROPERTY(int focusButton READ focusButton NOTIFY focusButtonChanged)

public:
    Popup(PopupManager& manager, QString templateName, QString view, QString title, QString message,
          QStringList labels, std::vector<std::function<void()>> callbacks);

    QString templateName() const { return tmpl; }
    QString view() const { return viewFile; }
    QString title() const { return titleText; }
    QString message() const { return messageText; }
    QStringList labels() const { return buttonLabels; }
    std::size_t buttonCount() const { return static_cast<std::size_t>(buttonLabels.size()); }

    // Presses button `index`: runs its callback, or closes the popup when it has none.
    Q_INVOKABLE void press(int index);
    // The button that takes the keyboard focus when the popup shows: the last (the action) unless
    // the caller chose the one that keeps the game, as a question that can lose progress does.
    int focusButton() const { return focused < 0 ? static_cast<int>(buttonCount()) - 1 : focused; }
    void setFocusButton(int index) {
        focused = index;
        emit focusButtonChanged();
    }

    QString image() const { return imageUrl; }
    void setImage(const QString& url);
    QString status() const { return statusText; }
    void setStatus(const QString& text);
    // A QML file under qrc:/qml/ drawn inside the popup (recap, filters, auction, ...).
    QString panel() const { return panelFile; }
    void setPanel(const QString& file);
    // The object the panel draws (card data, ...); the caller makes the popup its parent, so it goes
    // with the popup.
    CardView* content() const { return panelContent; }
    void setPanel(const QString& file, CardView* content);

    QString inputText() const { return input; }
    void setInputText(const QString& text);

    QString sliderLabel() const { return label; }
    void setSliderLabel(const QString& text);
    double sliderFrom() const { return from; }
    double sliderTo() const { return to; }
    double sliderValue() const { return value; }
    double sliderMultiplier() const { return multiplier; }
    void setSliderRange(double first, double last, double multiplierValue = 1);
    void setSliderValue(double v);
    // Called whenever the slider's value changes.
    std::function<void(double)> onSliderChanged;

signals:
    void imageChanged();
    void statusChanged();
    void panelChanged();
    void inputTextChanged();
    void sliderChanged();
    void focusButtonChanged();

private:
    PopupManager& manager;
    QString tmpl, viewFile, titleText, messageText;
    QStringList buttonLabels;
    std::vector<std::function<void()>> callbacks;
    QString imageUrl, statusText, panelFile, input, label;
    CardView* panelContent = nullptr;
    double from = 0, to = 1, value = 0, multiplier = 1;
    int focused = -1;
};

}  // namespace backlot

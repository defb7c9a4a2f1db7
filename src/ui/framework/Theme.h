#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace backlot {

// The colours of the whole interface in its "Light" or "Dark" variant, or in the high-contrast
// palette, which overrides both while it is on (the variant is kept for when it goes off); QML
// binds to them, so a switch restyles every view at once.
class Theme : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString variant READ variant NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor backgroundTop READ backgroundTop NOTIFY changed)
    Q_PROPERTY(QColor card READ card NOTIFY changed)
    Q_PROPERTY(QColor cardBorder READ cardBorder NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor subtext READ subtext NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor accentPressed READ accentPressed NOTIFY changed)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY changed)
    Q_PROPERTY(QColor danger READ danger NOTIFY changed)
    Q_PROPERTY(QColor header READ header NOTIFY changed)
    Q_PROPERTY(QColor headerText READ headerText NOTIFY changed)
    Q_PROPERTY(QColor headerFade READ headerFade NOTIFY changed)
    Q_PROPERTY(QColor buttonEdge READ buttonEdge NOTIFY changed)
    Q_PROPERTY(QColor focus READ focus NOTIFY changed)
    Q_PROPERTY(QColor shade READ shade NOTIFY changed)
    Q_PROPERTY(QColor gain READ gain NOTIFY changed)

public:
    struct Palette {
        QColor background, backgroundTop, card, cardBorder, text, subtext, accent, accentPressed, accentText,
            secondary, secondaryText, danger, header, headerText, focus, shade;
        // The far end of the header-coloured panels' gradient, and the outline of every button.
        QColor headerFade, buttonEdge;
        // What helped a figure, beside `danger` for what hurt it.
        QColor gain;
    };
    static const Palette LIGHT;
    static const Palette DARK;
    static const Palette HIGH_CONTRAST;

    explicit Theme(QObject* parent = nullptr);
    // Unknown names fall back to "Light".
    void setVariant(const QString& name);
    void setHighContrast(bool on);

    QString variant() const { return name; }
    bool dark() const { return name == QLatin1String("Dark"); }
    bool highContrast() const { return contrast; }
    QColor background() const { return p.background; }
    QColor backgroundTop() const { return p.backgroundTop; }
    QColor card() const { return p.card; }
    QColor cardBorder() const { return p.cardBorder; }
    QColor text() const { return p.text; }
    QColor subtext() const { return p.subtext; }
    QColor accent() const { return p.accent; }
    QColor accentPressed() const { return p.accentPressed; }
    QColor accentText() const { return p.accentText; }
    QColor secondary() const { return p.secondary; }
    QColor secondaryText() const { return p.secondaryText; }
    QColor danger() const { return p.danger; }
    QColor gain() const { return p.gain; }
    QColor header() const { return p.header; }
    QColor headerText() const { return p.headerText; }
    QColor headerFade() const { return p.headerFade; }
    QColor buttonEdge() const { return p.buttonEdge; }
    QColor focus() const { return p.focus; }
    QColor shade() const { return p.shade; }

signals:
    void changed();

private:
    void apply();

    QString name;
    bool contrast = false;
    Palette p;
};

}  // namespace backlot

#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace backlot {

struct LogoElement;
struct LogoTemplate;

// A place a studio logo is drawn into (the new-game preview, a save row, the continue button). It
// holds at most one drawn logo: a copy of a template's elements with their live text, font, colour
// and outline state, which StudioLogoPainter fills and restyles and LogoView paints.
class LogoDrawing : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    // One element of the drawn logo.
    struct Element {
        const LogoElement* source = nullptr;
        QString text;        // texts only
        QString fontFamily;  // texts only
        QColor color;        // the element's colour; the outline's colour when the outline is on
        QColor fill;         // outlined texts: the colour inside the letters
        bool outlineOn = false;
    };
    // The drawn logo: the template it copies and its elements in drawing order.
    struct Logo {
        const LogoTemplate* source = nullptr;
        std::vector<Element> elements;
        Element* find(std::string_view elementName);
    };

    using QObject::QObject;

    bool empty() const { return !logo; }
    // Removes what the place held.
    void clear();
    void set(Logo drawn);
    // The drawn logo, or none when the place is empty.
    Logo* get() { return logo ? &*logo : nullptr; }
    const Logo* get() const { return logo ? &*logo : nullptr; }
    // Tells the views that the logo was restyled.
    void touch() { emit changed(); }

signals:
    void changed();

private:
    std::optional<Logo> logo;
};

}  // namespace backlot

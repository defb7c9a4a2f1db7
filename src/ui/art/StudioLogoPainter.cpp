/*
 * Copies a logo template into a LogoDrawing, restyles the copy and paints it. createLogo() stores
 * the bare copy first and then runs the four update functions on it; each of these can also be
 * called alone to change one aspect, does nothing on an empty place, and ends with touch() so the
 * views repaint. paint() scales the template's units to the target rectangle and draws the
 * elements in order.
 */
#include "ui/art/StudioLogoPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

#include "studios/LogoTemplate.h"
#include "studios/StudioLogo.h"
#include "studios/StudioLogoManager.h"

namespace backlot {
namespace {

QColor toQColor(const Color& c) { return QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                                                          static_cast<float>(c.blue), static_cast<float>(c.alpha)); }

bool isText(const LogoDrawing::Element& element) {
    return element.source && element.source->shape == LogoElement::Shape::Text;
}

// The largest font of `family`, at most `maxSize` units, whose `text` fits the element's box.
QFont fittedFont(const LogoDrawing::Element& element, double unit) {
    const LogoElement& source = *element.source;
    QFont font(element.fontFamily);
    // Font sizes are in template units, scaled to pixels by unit. An element without a font size
    // starts from its box height.
    double size = std::max(1.0, (source.fontSize > 0 ? source.fontSize : source.height) * unit);
    const double boxWidth = source.width * unit;
    const double boxHeight = source.height * unit;
    // Shrinks by 8 percent per try: a start of 50 is tested at 50, 46 and 42 pixels. The loop ends
    // at the first fit, once the size is down to 4, or after 40 tries, and the last font tested is
    // used.
    for (int i = 0; i < 40; ++i) {
        font.setPixelSize(std::max(1, static_cast<int>(size)));
        const QFontMetricsF metrics(font);
        // The line height may exceed the box by a quarter, as it counts the room for ascenders and
        // descenders even when the text has none. A box 40 high accepts a line of 50.
        if ((metrics.horizontalAdvance(element.text) <= boxWidth && metrics.height() <= boxHeight * 1.25) ||
            size <= 4)
            break;
        size *= 0.92;
    }
    return font;
}

void paintText(QPainter& painter, const LogoDrawing::Element& element, const QRectF& box, double unit) {
    if (element.text.isEmpty()) return;
    const QFont font = fittedFont(element, unit);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(element.text);
    const std::string& align = element.source->align;
    // Centred unless the template asks for "left" or "right"; any other value also means centred.
    double x = box.left() + (box.width() - width) / 2;
    if (align == "left") x = box.left();
    if (align == "right") x = box.right() - width;
    // Centres the span from ascent to descent. In a box of height 40 with ascent 24 and descent 8,
    // the baseline lies at (40 + 24 - 8) / 2 = 28, leaving 4 above and 4 below.
    const double baseline = box.top() + (box.height() + metrics.ascent() - metrics.descent()) / 2;
    if (!element.outlineOn) {
        painter.setFont(font);
        painter.setPen(element.color);
        painter.drawText(QPointF(x, baseline), element.text);
        return;
    }
    // Outlined: the letters show the fill colour inside a rim of the element's own colour.
    QPainterPath path;
    path.addText(QPointF(x, baseline), font, element.text);
    // The rim grows with the letters: a 36 pixel font gets a 4 pixel pen, and fonts of 9 pixels or
    // less get 1. pixelSize() is usable here because fittedFont() sets the size in pixels.
    painter.setPen(QPen(element.color, std::max(1.0, font.pixelSize() / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(element.fill);
    painter.drawPath(path);
}

}  // namespace

void StudioLogoPainter::createLogo(const StudioLogoManager& manager, const StudioLogo& logo, LogoDrawing& location) {
    const LogoTemplate* source = manager.getTemplate(logo.logoTemplate);
    // An unknown template leaves the place as it was, including a logo it already holds.
    if (!source) return;
    LogoDrawing::Logo drawn;
    drawn.source = source;
    drawn.elements.reserve(source->elements.size());
    for (const LogoElement& element : source->elements) {
        LogoDrawing::Element copy;
        // The copy points at the template's element, which must outlive the drawing: the update
        // functions and paint() go on reading shape, box and marker through it.
        copy.source = &element;
        copy.color = toQColor(element.color);
        drawn.elements.push_back(copy);
    }
    // The copy has to be in place before the updates below, as they fetch it from the location.
    // Views therefore hear changed() once here and once more for each update.
    location.set(std::move(drawn));
    updateName(location, logo.name);
    updateSurname(manager, location, logo.surname);
    updateFonts(manager, location, logo.nameFont, logo.surnameFont);
    updateColors(manager, location, logo.backgroundColor, logo.primaryColor, logo.secondaryColor, logo.nameOutline,
                 logo.surnameOutline);
}

void StudioLogoPainter::updateName(LogoDrawing& location, const std::string& name) {
    LogoDrawing::Logo* drawn = location.get();
    if (!drawn) return;
    // A template without a name element is accepted; only the text is skipped.
    if (LogoDrawing::Element* element = drawn->find(LogoTemplate::NAME_ELEMENT)) element->text = QString::fromStdString(name);
    location.touch();
}

void StudioLogoPainter::updateSurname(const StudioLogoManager& manager, LogoDrawing& location, int surname) {
    LogoDrawing::Logo* drawn = location.get();
    if (!drawn) return;
    if (LogoDrawing::Element* element = drawn->find(LogoTemplate::SURNAME_ELEMENT))
        element->text = QString::fromStdString(manager.getSurname(surname));
    location.touch();
}

void StudioLogoPainter::updateFonts(const StudioLogoManager& manager, LogoDrawing& location, int nameFont, int surnameFont) {
    LogoDrawing::Logo* drawn = location.get();
    if (!drawn) return;
    LogoDrawing::Element* name = drawn->find(LogoTemplate::NAME_ELEMENT);
    // Only text elements take a font, so a name drawn as a shape is left alone.
    if (name && isText(*name)) name->fontFamily = QString::fromStdString(manager.getFont(nameFont));
    LogoDrawing::Element* surname = drawn->find(LogoTemplate::SURNAME_ELEMENT);
    if (surname && isText(*surname)) surname->fontFamily = QString::fromStdString(manager.getFont(surnameFont));
    location.touch();
}

void StudioLogoPainter::updateColors(const StudioLogoManager& manager, LogoDrawing& location, int backgroundColor,
                                     int primaryColor, int secondaryColor, int nameOutline, int surnameOutline) {
    LogoDrawing::Logo* drawn = location.get();
    if (!drawn) return;
    const Color background = manager.getBackgroundColor(backgroundColor);
    const Color primary = manager.getPrimaryColor(primaryColor);
    const Color secondary = manager.getSecondaryColor(secondaryColor);
    for (LogoDrawing::Element& element : drawn->elements) {
        // Elements without a marker keep the colour the template gave them.
        if (!element.source->marker) continue;
        // Primary is the default; only a marker for secondary or background replaces it.
        Color resolved = primary;
        if (element.source->marker->color == LogoColor::ColorType::secondary) resolved = secondary;
        if (element.source->marker->color == LogoColor::ColorType::background) resolved = background;
        // Cyan is the catalogue's "keep my own colour" value.
        if (resolved == Color::cyan()) continue;
        element.color = toQColor(resolved);
    }
    // Applies to an element only if its template allows an outline. Any value above 0 switches it
    // on.
    const auto outline = [&](std::string_view elementName, int value) {
        LogoDrawing::Element* element = drawn->find(elementName);
        if (!element || !element->source->outline) return;
        element->outlineOn = value > 0;
        // The fill is the background colour, so the letters look hollow. It is set even with the
        // outline off, when paintText() does not read it.
        element->fill = toQColor(background);
    };
    outline(LogoTemplate::NAME_ELEMENT, nameOutline);
    outline(LogoTemplate::SURNAME_ELEMENT, surnameOutline);
    location.touch();
}

void StudioLogoPainter::paint(QPainter& painter, const LogoDrawing::Logo& logo, const QRectF& target) {
    const LogoTemplate& source = *logo.source;
    // The scale below divides by the template's width and height, so neither may be zero.
    if (source.width <= 0 || source.height <= 0 || target.isEmpty()) return;
    // The smaller ratio makes the whole logo fit without distortion. A 200 x 100 template in a 300
    // x 300 target gives unit 1.5 and a 300 x 150 drawing, which origin then centres with 75 above
    // and below.
    const double unit = std::min(target.width() / source.width, target.height() / source.height);
    const QPointF origin(target.left() + (target.width() - source.width * unit) / 2,
                         target.top() + (target.height() - source.height * unit) / 2);
    // Pairs with restore() at the end, so the caller's pen, brush, font and render hints survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const LogoDrawing::Element& element : logo.elements) {
        const LogoElement& e = *element.source;
        const QRectF box(origin.x() + e.x * unit, origin.y() + e.y * unit, e.width * unit, e.height * unit);
        // Text is handled before the pen and brush are chosen, because paintText() sets its own.
        // The Text case in the switch is there only for completeness.
        if (e.shape == LogoElement::Shape::Text) {
            paintText(painter, element, box, unit);
            continue;
        }
        // A stroke width turns the shape into an unfilled frame in the element's colour; without
        // one it is a solid area with no border.
        if (e.strokeWidth > 0) {
            const double w = e.strokeWidth * unit;
            painter.setPen(QPen(element.color, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(element.color);
        }
        switch (e.shape) {
            case LogoElement::Shape::Rect: {
                // A stroked frame sits inside its box.
                const double inset = e.strokeWidth > 0 ? e.strokeWidth * unit / 2 : 0;
                // The pen is centred on the path, so half its width would fall outside the box. A
                // stroke of 4 at unit 1.5 is 6 pixels wide and moves each side in by 3.
                const QRectF inner = box.adjusted(inset, inset, -inset, -inset);
                if (e.cornerRadius > 0)
                    painter.drawRoundedRect(inner, e.cornerRadius * unit, e.cornerRadius * unit);
                else
                    painter.drawRect(inner);
                break;
            }
            case LogoElement::Shape::Ellipse: painter.drawEllipse(box); break;
            case LogoElement::Shape::Polygon: {
                QPolygonF polygon;
                // Polygon points are in the coordinates of the whole template, not relative to the
                // element's box, so only the origin is added.
                for (const LogoElement::Point& p : e.points) polygon << QPointF(origin.x() + p.x * unit, origin.y() + p.y * unit);
                painter.drawPolygon(polygon);
                break;
            }
            case LogoElement::Shape::Text: break;
        }
    }
    painter.restore();
}

}  // namespace backlot

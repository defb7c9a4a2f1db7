/*
 * Estimates the worst text contrast of a logo without drawing it. For each text it takes the
 * centre of the box, walks down the drawing order to the first element covering that point, and
 * compares the two paints. Only that one point is tested, so a text lying across several elements
 * is judged by what is under its middle.
 */
#include "studios/LogoContrast.h"

#include <algorithm>
#include <cstddef>

#include "studios/Contrast.h"
#include "studios/StudioLogo.h"
#include "studios/StudioLogoManager.h"

namespace backlot {

namespace {

// The colour an element is painted in this logo: its marker's colour, or its own.
Color paint(const StudioLogoManager& manager, const StudioLogo& logo, const LogoElement& element) {
    if (!element.marker) return element.color;
    const Color resolved = manager.getColor(element.marker->color, logo);
    // Cyan acts as a signal here rather than a paint: a role that resolves to it leaves the
    // element's own colour in place.
    return resolved == Color::cyan() ? element.color : resolved;
}

// Whether a filled element covers the point (the polygon by its corners' bounding box).
bool covers(const LogoElement& element, double x, double y) {
    if (element.shape == LogoElement::Shape::Text || element.strokeWidth > 0) return false;
    double left = element.x, top = element.y, right = element.x + element.width, bottom = element.y + element.height;
    // A polygon's extent comes from its corners; one without corners falls back to the box fields.
    if (element.shape == LogoElement::Shape::Polygon && !element.points.empty()) {
        left = right = element.points.front().x;
        top = bottom = element.points.front().y;
        for (const LogoElement::Point& p : element.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    if (element.shape == LogoElement::Shape::Ellipse) {
        const double rx = element.width / 2, ry = element.height / 2;
        // An ellipse without extent covers nothing, and leaving here avoids dividing by zero
        // below.
        if (rx <= 0 || ry <= 0) return false;
        // Offsets from the centre are scaled by the radii, so the edge lies at distance 1. With x
        // 10 and width 40, a point at 40 gives (40 - 10 - 20) / 20 = 0.5.
        const double dx = (x - element.x - rx) / rx, dy = (y - element.y - ry) / ry;
        return dx * dx + dy * dy <= 1;
    }
    return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

double LogoContrast::lowestTextContrast(const StudioLogoManager& manager, const StudioLogo& logo) {
    double lowest = 21;
    const LogoTemplate* art = manager.getTemplate(logo.logoTemplate);
    if (art == nullptr) return lowest;
    for (std::size_t i = 0; i < art->elements.size(); ++i) {
        const LogoElement& text = art->elements[i];
        if (text.shape != LogoElement::Shape::Text) continue;
        const double cx = text.x + text.width / 2, cy = text.y + text.height / 2;
        Color under = manager.getBackgroundColor(logo.backgroundColor);
        // Counts from i - 1 down to 0 without wrapping the unsigned index; elements drawn after
        // the text are not considered.
        for (std::size_t j = i; j-- > 0;) {
            if (!covers(art->elements[j], cx, cy)) continue;
            under = paint(manager, logo, art->elements[j]);
            break;
        }
        lowest = std::min(lowest, Contrast::ratio(paint(manager, logo, text), under));
    }
    return lowest;
}

}  // namespace backlot

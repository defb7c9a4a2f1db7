#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studios/Color.h"
#include "studios/LogoColor.h"

namespace backlot {

// One drawable part of a logo template. Positions and sizes are in the template's own units, with the
// origin at the top left of its canvas; the painter scales the canvas to the place it draws into.
struct LogoElement {
    enum class Shape : std::int32_t { Rect = 0, Ellipse = 1, Polygon = 2, Text = 3 };
    static constexpr std::size_t COUNT = 4;
    static constexpr std::array<std::string_view, COUNT> LABELS = {"rect", "ellipse", "polygon", "text"};
    static_assert(static_cast<std::size_t>(Shape::Text) + 1 == COUNT);
    static std::optional<Shape> shapeFromLabel(std::string_view label);

    struct Point {
        double x = 0;
        double y = 0;
        bool operator==(const Point&) const = default;
    };

    std::string name;  // "Name" and "Studios" for the two texts; any label for the others
    Shape shape = Shape::Rect;
    // The logo colour that paints the element; none keeps `color`.
    std::optional<LogoColor> marker;
    Color color = Color::white();
    // Bounding box: rect, ellipse and text (the text is fitted into it).
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double cornerRadius = 0;    // rect
    double strokeWidth = 0;     // rect, ellipse, polygon: 0 fills, above 0 draws only the outline
    std::vector<Point> points;  // polygon corners, in order
    double fontSize = 0;        // text: the largest size; the painter shrinks it to fit the box
    std::string align = "center";  // text: "left", "center" or "right"
    bool outline = false;          // text: carries an outline effect the logo's outline value switches
};

// The artwork of one logo: a canvas size and its elements in drawing order (first is bottom-most).
struct LogoTemplate {
    static constexpr std::string_view NAME_ELEMENT = "Name";
    static constexpr std::string_view SURNAME_ELEMENT = "Studios";

    std::string id;
    double width = 0;
    double height = 0;
    std::vector<LogoElement> elements;

    // The element named `elementName`, or none.
    const LogoElement* findElement(std::string_view elementName) const;
};

}  // namespace backlot

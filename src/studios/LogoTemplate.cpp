/*
 * Looks up shapes by label and elements by name, both by exact match.
 */
#include "studios/LogoTemplate.h"

namespace backlot {

std::optional<LogoElement::Shape> LogoElement::shapeFromLabel(std::string_view label) {
    for (std::size_t i = 0; i < COUNT; ++i)
        if (LABELS[i] == label) return static_cast<Shape>(i);
    return std::nullopt;
}

// With duplicate names the bottom-most element wins. The pointer refers into `elements` and is
// valid only while that vector is unchanged.
const LogoElement* LogoTemplate::findElement(std::string_view elementName) const {
    for (const LogoElement& element : elements)
        if (element.name == elementName) return &element;
    return nullptr;
}

}  // namespace backlot

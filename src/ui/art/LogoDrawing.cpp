/*
 * Holds an optional logo and signals when it is replaced or removed; clearing an empty place stays
 * silent.
 */
#include "ui/art/LogoDrawing.h"

#include "studios/LogoTemplate.h"

namespace backlot {

// The pointer leads into the elements vector, so it is valid only until that vector changes.
LogoDrawing::Element* LogoDrawing::Logo::find(std::string_view elementName) {
    for (Element& element : elements)
        if (element.source && element.source->name == elementName) return &element;
    return nullptr;
}

void LogoDrawing::clear() {
    if (!logo) return;
    logo.reset();
    emit changed();
}

void LogoDrawing::set(Logo drawn) {
    logo = std::move(drawn);
    emit changed();
}

}  // namespace backlot

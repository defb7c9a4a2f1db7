/*
 * Finds a slot by a linear search over the names, giving null for an unknown one.
 */
#include "ui/art/Portrait.h"

namespace backlot {

Portrait::Slot* Portrait::slot(std::string_view name) {
    for (Slot& s : groups)
        if (s.name == name) return &s;
    return nullptr;
}

const Portrait::Slot* Portrait::slot(std::string_view name) const {
    for (const Slot& s : groups)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace backlot

#pragma once

#include <QString>
#include <string>

class QQuickItem;

namespace backlot::test {

// The faults a player sees in the texts and fills drawn under `root`, one a line with the object names
// down to the item; "" when there is none. A visible text is at fault when it is
//  - cut short: elided, or clipped to fewer lines (`truncated`);
//  - wider or taller than its own box, so that it runs over what is laid out beside it;
//  - drawn over another text;
//  - drawn past the nearest filled or bordered rectangle that holds it (its card, chip or badge);
//  - cut by a clip that does not scroll it (a fixed clip, or a list across its scrolling direction).
// A filled rectangle (a chip, a bar, a badge) is at fault when it is drawn past the one that holds it.
// Texts outside every clip (scrolled away) are not looked at. A text drawn over another on
// purpose (a copy cut to a part of it) says so with a property `overlay: true`: it may overlap and be
// clipped. Heights are measured on the glyphs, less the blank a line keeps above and below them.
std::string textFaults(QQuickItem* root);

}  // namespace backlot::test

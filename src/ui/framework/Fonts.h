#pragma once

#include <QFont>
#include <vector>

namespace backlot {

class StudioLogoManager;

// The fonts the window draws with: the text family of the views and the studio logos' families.
namespace Fonts {

// The family of every text in the views.
extern const char* const TEXT_FAMILY;

// The faces the views draw their texts with at `textScale` (every whole pixel size of the views' type
// scale, regular and bold, and italic at the body size), then each logo family once.
std::vector<QFont> faces(const StudioLogoManager& logos, double textScale);

// Opens `font` and draws its printable ASCII glyphs off screen, so that they are in the glyph cache the
// window's renderer shares before any screen's first frame needs them.
void load(const QFont& font);

}  // namespace Fonts
}  // namespace backlot

#pragma once

class QString;

namespace backlot {

class StudioLogoManager;

// The fonts the window draws with: the text family of the views and the studio logos' families.
namespace Fonts {

// The family of every text in the views.
extern const char* const TEXT_FAMILY;

// Opens each font once, in its regular, bold and italic faces, by drawing a line with it off screen, so
// that no screen's first frame waits for a font file to be found and read.
void load(const StudioLogoManager& logos);

}  // namespace Fonts
}  // namespace backlot

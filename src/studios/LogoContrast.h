#pragma once

namespace backlot {

class StudioLogo;
class StudioLogoManager;

// How readable a logo's two texts are against what they are drawn on, by their contrast ratio.
struct LogoContrast {
    // Text below this ratio is hard to read.
    static constexpr double MINIMUM = 3.0;

    // The lowest ratio of the "Name" and "Studios" texts against the topmost filled element under each
    // text's centre (the logo background where none is); 21 for a logo without texts or template. An
    // outlined text is read by its rim, the element's own colour.
    static double lowestTextContrast(const StudioLogoManager& manager, const StudioLogo& logo);
};

}  // namespace backlot

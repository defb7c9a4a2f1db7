#pragma once

#include <QRectF>
#include <string>

#include "ui/art/LogoDrawing.h"

class QPainter;

namespace backlot {

class StudioLogo;
class StudioLogoManager;

// Draws studio logos from the templates of the logo catalogue and restyles a drawn logo in place
// while the player moves a slider.
struct StudioLogoPainter {
    // Draws `logo` into `location` (which the caller emptied first); a template number outside the
    // catalogue draws nothing.
    static void createLogo(const StudioLogoManager& manager, const StudioLogo& logo, LogoDrawing& location);

    // Restyle the logo drawn in `location`; nothing happens to an empty place.
    static void updateName(LogoDrawing& location, const std::string& name);
    static void updateSurname(const StudioLogoManager& manager, LogoDrawing& location, int surname);
    static void updateFonts(const StudioLogoManager& manager, LogoDrawing& location, int nameFont, int surnameFont);
    static void updateColors(const StudioLogoManager& manager, LogoDrawing& location, int backgroundColor,
                             int primaryColor, int secondaryColor, int nameOutline, int surnameOutline);

    // Paints a drawn logo scaled into `target`, keeping the template's proportions.
    static void paint(QPainter& painter, const LogoDrawing::Logo& logo, const QRectF& target);
};

}  // namespace backlot

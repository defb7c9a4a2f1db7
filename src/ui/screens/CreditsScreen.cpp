/*
 * Supplies the credits as fixed text, each entry a heading and its credit joined by a bar, and
 * resets the scroll position on opening.
 */
#include "ui/screens/CreditsScreen.h"

namespace backlot {

void CreditsScreen::opened() {
    CustomBehaviour::opened();
    resetScroll();
}

QStringList CreditsScreen::credits() const {
    return {QStringLiteral("Game design|The Backlot team"), QStringLiteral("Programming|The Backlot team"),
            QStringLiteral("Art and logos|The Backlot team"), QStringLiteral("Type|DejaVu fonts"),
            QStringLiteral("Built with|Qt, fmt, zlib, nlohmann-json, tsl ordered-map, CLI11")};
}

}  // namespace backlot

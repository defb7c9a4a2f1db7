#pragma once

#include <QObject>

namespace backlot {

class CustomBehaviour;

// Shared list furniture: the empty row appended at the end of every screen's scrolling list, so the
// last card can scroll clear of the window's edge.
class UIManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(double scrollViewSpacer READ spacerHeight CONSTANT)

public:
    // Height of the end spacer in unscaled pixels.
    static constexpr double SPACER_HEIGHT = 96;

    // Appends the spacer to the screen's list (once per screen).
    void addSpacer(CustomBehaviour& screen);
    double spacerHeight() const { return SPACER_HEIGHT; }
};

}  // namespace backlot

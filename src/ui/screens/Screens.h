#pragma once

namespace backlot {

class ScreenManager;

// Registers every screen of the game with its name and view.
void registerScreens(ScreenManager& screens);

}  // namespace backlot

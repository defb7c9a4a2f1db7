#include "ui/screens/Screens.h"

#include "ui/ScreenManager.h"
#include "ui/screens/CreditsScreen.h"
#include "ui/screens/InitialScreen.h"
#include "ui/screens/MainMenuScreen.h"

namespace backlot {

void registerScreens(ScreenManager& screens) {
    // One line per screen: its name, its view under src/ui/qml/, its controller class.
    screens.registerScreen<InitialScreen>("Initial", QStringLiteral("InitialScreen.qml"));
    screens.registerScreen<MainMenuScreen>("Main Menu", QStringLiteral("MainMenuScreen.qml"));
    screens.registerScreen<CreditsScreen>("Credits", QStringLiteral("CreditsScreen.qml"));
}

}  // namespace backlot

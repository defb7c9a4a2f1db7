#pragma once

#include "ui/CustomBehaviour.h"

namespace backlot {

// The main menu. For now it holds the theme and text-size switches and the credits; starting,
// continuing and loading games join it with the save manager.
class MainMenuScreen : public CustomBehaviour {
    Q_OBJECT

public:
    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    Q_INVOKABLE void changeTheme();
    Q_INVOKABLE void changeTextSize();
    Q_INVOKABLE void openCredits();
};

}  // namespace backlot

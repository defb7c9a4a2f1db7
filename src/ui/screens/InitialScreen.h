#pragma once

#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// The launch view: a waiting popup while a first (empty) background job runs, then the main menu.
class InitialScreen : public backlot::CustomBehaviour {
    Q_OBJECT

public:
    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void startLoading();
    static bool load() { return true; }
    void loadingDone(bool result);

    // The image of the waiting popup.
    std::string loadingLogo = "image://art/art/clapper.svg";
};

}  // namespace backlot

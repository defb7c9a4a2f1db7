#pragma once

#include <string>
#include <vector>

#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class CardView;
class Engine;

// Fills the general-information panel: the player studio's logo, "Releases", "BoxOffice", "Cash" and
// "Awards" (all empty without a player studio), and the upcoming dates in the given order as
// "Dates/<i>" (the date's key) with "Dates/<i>/Weeks" (the weeks text), i from 0.
struct GeneralInfoPanel {
    static void update(Engine& engine, const std::vector<CustomBehaviour::WeeksUntil>& dates, CardView& panel);
};

}  // namespace backlot

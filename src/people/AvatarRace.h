#pragma once

#include <string>
#include <vector>

#include "people/AvatarColor.h"
#include "people/AvatarPart.h"

namespace backlot {

// The art of one appearance of face and skin: its palettes and its hair styles per gender.
struct AvatarRace {
    std::string name;
    std::vector<AvatarColor> skinColors;
    std::vector<AvatarColor> hairColors;
    std::vector<AvatarPart> maleHair;
    std::vector<AvatarPart> femaleHair;
};

}  // namespace backlot

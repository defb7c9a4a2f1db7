#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "people/AvatarColor.h"

namespace backlot {

// The layered portrait element a person's picture is painted into: the slots "Base", "Eyebrows",
// "Hair", "FacialHair", "Clothes" and "Jewelry", each with enough layer children for the largest
// drawing that can go into it. The painter copies drawings into the layers and recolours them.
struct Portrait {
    struct Layer {
        bool visible = false;
        // Art file under data/art/.
        std::string image;
        AvatarColor color = AvatarColor::white();

        bool operator==(const Layer&) const = default;
    };
    struct Slot {
        std::string name;
        bool visible = true;
        std::vector<Layer> layers;

        bool operator==(const Slot&) const = default;
    };

    static constexpr std::array<std::string_view, 6> SLOT_NAMES{"Base", "Eyebrows", "Hair", "FacialHair", "Clothes",
                                                                "Jewelry"};

    std::array<Slot, SLOT_NAMES.size()> groups;

    Slot* slot(std::string_view name);
    const Slot* slot(std::string_view name) const;

    bool operator==(const Portrait&) const = default;
};

}  // namespace backlot

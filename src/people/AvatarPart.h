#pragma once

#include <string>
#include <vector>

namespace backlot {

// One drawing of the portrait (a hair style, an outfit, a beard ...): a stack of image layers, bottom
// first. Each layer names the SVG file the painter draws and recolours; inside an outfit the layers
// named "Suit" and "Tie" take the suit colour and the others the clothes colour.
struct AvatarPart {
    struct Layer {
        std::string name;
        std::string file;
    };

    std::string name;
    std::vector<Layer> layers;
};

}  // namespace backlot

#pragma once

#include <QImage>

#include "people/AvatarColor.h"
#include "people/AvatarPart.h"
#include "ui/art/Portrait.h"

namespace backlot {

class Avatar;
class AvatarManager;

// Paints avatars into portrait elements and draws those as images. The art is white and grey line
// work: recolouring multiplies its neutral pixels by the layer's colour (so white becomes the colour and
// grey a shade of it) and leaves coloured details, such as eyes and lips, as drawn.
struct PortraitPainter {
    // What a layer shows until it is recoloured: the colour its drawing carries.
    static AvatarColor templateColor(std::string_view slotName);

    // The empty portrait element: the face layers in "Base" and hidden layer children in every other
    // slot, as many as the largest drawing of the catalogue needs.
    static Portrait createPortrait(const AvatarManager& manager);
    // Paints `av` into `portrait`; false, with the portrait untouched, when the race or its skin tone is
    // not in the catalogue.
    static bool updatePortrait(const AvatarManager& manager, Portrait& portrait, const Avatar& av);
    // Without a drawing the slot is hidden; otherwise each layer child shows the drawing's layer of the
    // same index (image and colour) or is hidden when the drawing has fewer layers.
    static void updateObject(const AvatarPart* obj, Portrait::Slot& parent);
    static void recolor(Portrait::Slot& slot, AvatarColor color);
    static void recolor(Portrait::Layer& layer, AvatarColor color) { layer.color = color; }

    // The portrait drawn at `size` x `size` pixels on a transparent ground. The hair's first layer (the
    // back of the hair) goes behind the face; clothes, jewellery, beard, brows and the rest of the hair
    // follow in that order.
    static QImage render(const Portrait& portrait, int size);
    // The portrait's mask: keeps the disc inscribed in the image and clears the corners.
    static void maskRound(QImage& image);
    // Multiplies the neutral pixels of `image` by `color`.
    static void tint(QImage& image, AvatarColor color);
};

}  // namespace backlot

/*
 * Builds a layered portrait from catalogue parts and rasterises it. createPortrait() names and
 * sizes the slots; updatePortrait() puts the avatar's parts into them with updateObject() and then
 * sets the layer colours. Pixels come into play only in render(), which draws each visible layer,
 * tints it and stacks it. updatePortrait() relies on the slot names that createPortrait() assigns.
 */
#include "ui/art/PortraitPainter.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "core/Resources.h"
#include "people/Avatar.h"
#include "people/AvatarManager.h"

namespace backlot {

namespace {

std::size_t mostLayers(const std::vector<AvatarPart>& parts) {
    std::size_t n = 0;
    for (const AvatarPart& part : parts) n = std::max(n, part.layers.size());
    return n;
}

// Takes the maximum over both genders and, for hair, over the races too, so one portrait can be
// repainted from any avatar of the catalogue without its layers running out.
std::size_t layerCount(const AvatarManager& manager, std::string_view slot) {
    if (slot == "Base") return manager.baseTemplate.layers.size();
    if (slot == "Eyebrows") return std::max(manager.maleEyebrows.layers.size(), manager.femaleEyebrows.layers.size());
    if (slot == "FacialHair") return mostLayers(manager.facialHair);
    if (slot == "Clothes") return std::max(mostLayers(manager.maleClothes), mostLayers(manager.femaleClothes));
    if (slot == "Jewelry") return mostLayers(manager.jewelry);
    // Any name not matched above is counted as hair.
    std::size_t n = 0;
    for (const AvatarRace& race : manager.avatarRaces)
        n = std::max({n, mostLayers(race.maleHair), mostLayers(race.femaleHair)});
    return n;
}

// Draws one art file at `size`, or nothing when it is missing or not valid SVG.
QImage drawLayer(const std::string& file, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto bytes = Resources::find("art/" + file);
    QSvgRenderer renderer;
    if (bytes && renderer.load(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())))) {
        // The painter is destroyed at the end of this block, before the image is handed back.
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

}  // namespace

AvatarColor PortraitPainter::templateColor(std::string_view slotName) {
    if (slotName == "Base") return {224, 184, 153};
    if (slotName == "Jewelry") return {212, 175, 55};
    if (slotName == "Clothes") return AvatarColor::white();
    // Hair, brows and beards are drawn dark brown until a hair colour is given.
    return {59, 42, 32};
}

Portrait PortraitPainter::createPortrait(const AvatarManager& manager) {
    Portrait portrait;
    for (std::size_t i = 0; i < Portrait::SLOT_NAMES.size(); ++i) {
        Portrait::Slot& slot = portrait.groups[i];
        slot.name = Portrait::SLOT_NAMES[i];
        // New layers start out invisible, so the slots other than "Base" draw nothing yet although
        // the slots themselves are visible.
        slot.layers.resize(layerCount(manager, slot.name));
    }
    updateObject(&manager.baseTemplate, *portrait.slot("Base"));
    return portrait;
}

bool PortraitPainter::updatePortrait(const AvatarManager& manager, Portrait& portrait, const Avatar& av) {
    // Both early returns come before the first write to the portrait, which is what leaves it
    // untouched on failure.
    if (manager.getRace(av.race) == nullptr) return false;
    const std::optional<AvatarColor> skin = manager.getSkinTone(av.race, av.skinTone);
    if (!skin) return false;

    const AvatarPart* facialHair = manager.getFacialHair(av.facialHair);
    const AvatarPart* hair = manager.getHair(av.race, av.gender, av.hair);
    const AvatarPart* eyebrows = manager.getEyebrows(av.gender);
    const AvatarPart* clothes = manager.getClothes(av.gender, av.clothes);
    const AvatarPart* jewelry = manager.getJewelry(av.jewelry);
    const std::optional<AvatarColor> hairColor = manager.getHairColor(av.race, av.hairColor);
    const std::optional<AvatarColor> jewelryColor = manager.getJewelryColor(av.jewelryColor);
    const AvatarColor clothesColor = manager.getClothesColor(av.gender, av.clothesColor);
    const AvatarColor suitColor = manager.getSuitColor(av.gender, av.suitColor);

    // These calls must precede the recolouring below, because updateObject() resets each layer it
    // shows to the template colour. A slot that is not recoloured afterwards therefore shows its
    // template colour and not that of the previous avatar.
    updateObject(eyebrows, *portrait.slot("Eyebrows"));
    updateObject(hair, *portrait.slot("Hair"));
    updateObject(facialHair, *portrait.slot("FacialHair"));
    updateObject(clothes, *portrait.slot("Clothes"));
    updateObject(jewelry, *portrait.slot("Jewelry"));

    // The face drawing is the same for every avatar: "Base" was filled by createPortrait() and
    // only its colour changes here.
    recolor(*portrait.slot("Base"), *skin);
    // A bald man keeps the drawn colours of his brows and beard.
    if (hairColor && hair) {
        recolor(*portrait.slot("Hair"), *hairColor);
        recolor(*portrait.slot("Eyebrows"), *hairColor);
        recolor(*portrait.slot("FacialHair"), *hairColor);
    }
    if (jewelry && jewelryColor) recolor(*portrait.slot("Jewelry"), *jewelryColor);
    if (clothes) {
        Portrait::Slot& slot = *portrait.slot("Clothes");
        // The index runs over the part and the slot together, since updateObject() put layer i of
        // the part into layer i of the slot. The second bound covers a slot with fewer layers than
        // the part.
        for (std::size_t i = 0; i < clothes->layers.size() && i < slot.layers.size(); ++i) {
            const std::string& name = clothes->layers[i].name;
            // Layers are told apart by name: "Suit" and "Tie" take the suit colour and any other
            // piece takes the clothes colour.
            recolor(slot.layers[i], name == "Suit" || name == "Tie" ? suitColor : clothesColor);
        }
    }
    return true;
}

// Layers of the drawing beyond the slot's count are dropped, so the slot must have been sized for
// the largest drawing.
void PortraitPainter::updateObject(const AvatarPart* obj, Portrait::Slot& parent) {
    if (obj == nullptr) {
        parent.visible = false;
        return;
    }
    parent.visible = true;
    for (std::size_t i = 0; i < parent.layers.size(); ++i) {
        Portrait::Layer& layer = parent.layers[i];
        layer.visible = i < obj->layers.size();
        // A hidden layer keeps its old image and colour, which render() ignores.
        if (!layer.visible) continue;
        layer.image = obj->layers[i].file;
        layer.color = templateColor(parent.name);
    }
}

void PortraitPainter::recolor(Portrait::Slot& slot, AvatarColor color) {
    for (Portrait::Layer& layer : slot.layers) recolor(layer, color);
}

void PortraitPainter::tint(QImage& image, AvatarColor color) {
    // The loop below reads each scan line as 32-bit premultiplied pixels, so any other format has
    // to be converted first.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int tr = color.r, tg = color.g, tb = color.b;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = row[x];
            const int a = qAlpha(px);
            // Transparent pixels have nothing to tint, and the division by a below needs a
            // non-zero alpha.
            if (a == 0) continue;
            const int r = qRed(px), g = qGreen(px), b = qBlue(px);
            // Saturation of the straight colour: neutral pixels take the tint fully, coloured ones
            // keep their colour, with a short blend between so edges stay smooth.
            const int spread = (std::max({r, g, b}) - std::min({r, g, b})) * 255 / a;
            // A spread of 8 or less gives the full weight of 256, and 20 or more gives 0. In
            // between it falls evenly: 14 gives 6 * 256 / 12 = 128, an even blend of tinted and
            // original.
            const int weight = std::clamp((20 - spread) * 256 / 12, 0, 256);
            // At full weight a channel of 200 with a tint of 128 becomes 200 * 128 / 255 = 100; at
            // weight 0 it stays 200. A tint of at most 255 cannot raise a channel, so the colour
            // stays within the alpha as the premultiplied format requires.
            const auto mix = [weight](int c, int t) { return (c * (256 - weight) + c * t / 255 * weight) / 256; };
            row[x] = qRgba(mix(r, tr), mix(g, tg), mix(b, tb), a);
        }
    }
}

void PortraitPainter::maskRound(QImage& image) {
    QPainter painter(&image);
    // DestinationIn keeps the image's own pixels, scaled by the alpha of what is drawn over them.
    // The disc's black is never seen, and its smoothed rim gives a soft edge.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QImage disc(image.size(), QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter discPainter(&disc);
    discPainter.setRenderHint(QPainter::Antialiasing);
    discPainter.setPen(Qt::NoPen);
    discPainter.setBrush(Qt::black);
    discPainter.drawEllipse(QRectF(0, 0, image.width(), image.height()));
    discPainter.end();
    painter.drawImage(0, 0, disc);
}

QImage PortraitPainter::render(const Portrait& portrait, int size) {
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    // Draws the layers from first up to but not including last. The range is also cut at the
    // slot's layer count, so SIZE_MAX means "to the end".
    const auto draw = [&](const Portrait::Slot* slot, std::size_t first, std::size_t last) {
        if (slot == nullptr || !slot->visible) return;
        for (std::size_t i = first; i < last && i < slot->layers.size(); ++i) {
            const Portrait::Layer& layer = slot->layers[i];
            if (!layer.visible || layer.image.empty()) continue;
            // Each layer gets an image of its own, so the tint reaches only that layer and not
            // what is already painted beneath it.
            QImage image = drawLayer(layer.image, size);
            tint(image, layer.color);
            painter.drawImage(0, 0, image);
        }
    };
    const std::size_t all = SIZE_MAX;
    draw(portrait.slot("Hair"), 0, 1);
    draw(portrait.slot("Base"), 0, all);
    draw(portrait.slot("Clothes"), 0, all);
    draw(portrait.slot("Jewelry"), 0, all);
    draw(portrait.slot("FacialHair"), 0, all);
    draw(portrait.slot("Eyebrows"), 0, all);
    // Starts at the second layer because the first went behind the face; a hairstyle with a single
    // layer adds nothing here.
    draw(portrait.slot("Hair"), 1, all);
    painter.end();
    return out;
}

}  // namespace backlot

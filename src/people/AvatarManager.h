#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "people/Avatar.h"
#include "people/AvatarColor.h"
#include "people/AvatarPart.h"
#include "people/AvatarRace.h"

namespace backlot {

// The portrait catalogue (races, hair, facial hair, eyebrows, jewellery, clothes and their palettes),
// read from the JSON art catalogue "art/portraits.json", and the random portraits drawn from it. The
// look-ups give none (or the stated default colour) for a negative or out-of-range index or a gender
// other than 0 and 1.
class AvatarManager {
public:
    // Reads the built-in catalogue.
    AvatarManager();

    // Replaces the catalogue with the one in `json`; false, with the catalogue unchanged, when the text
    // is not a valid catalogue.
    bool loadCatalogue(std::string_view json);

    Avatar createRandom(GameManager& gameManager) const;
    // Whether `avatar` is a portrait this catalogue could have drawn: gender 0 or 1, and every index
    // picks an entry of its table (of the avatar's race and gender where the table is one), or is -1
    // where a portrait may go without (hair, facial hair, jewellery, the clothes and suit colours). An
    // empty table has index 0, which is what a draw from it gives.
    bool holds(const Avatar& avatar) const;

    const AvatarRace* getRace(int race) const;
    std::optional<AvatarColor> getSkinTone(int race, int tone) const;
    std::optional<AvatarColor> getHairColor(int race, int hairColor) const;
    std::optional<AvatarColor> getJewelryColor(int jewelryColor) const;
    // White when there is none.
    AvatarColor getClothesColor(int gender, int clothesColor) const;
    // Black when there is none.
    AvatarColor getSuitColor(int gender, int suitColor) const;
    const AvatarPart* getFacialHair(int facialHairID) const;
    const AvatarPart* getHair(int race, int gender, int hairID) const;
    const AvatarPart* getJewelry(int jewelryID) const;
    const AvatarPart* getClothes(int gender, int clothesID) const;
    const std::string* getClothesName(int gender, int clothesID) const;
    const AvatarPart* getEyebrows(int gender) const;

    // Face and skin layers under every portrait.
    AvatarPart baseTemplate;
    std::vector<AvatarRace> avatarRaces;
    std::vector<AvatarPart> facialHair;
    AvatarPart maleEyebrows, femaleEyebrows;
    std::vector<AvatarPart> jewelry;
    std::vector<AvatarColor> jewelryColors;
    std::vector<AvatarPart> femaleClothes, maleClothes;
    std::vector<AvatarColor> femaleClothesColors, femaleSuitColors, maleClothesColors, maleSuitColors;
    // The outfits' names in list order, built with the catalogue; a name containing "Suit" is a suit.
    std::vector<std::string> maleClothesNames, femaleClothesNames;
};

}  // namespace backlot

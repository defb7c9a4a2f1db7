/*
 * Loads the portrait catalogue from JSON and answers look-ups by index. The small readers throw on
 * a wrong shape, and loadCatalogue fills a copy that replaces the present catalogue only when all
 * of it was read. The look-ups share two bounds-checked helpers that give null for an index
 * outside the table, which is also how the -1 of an avatar comes out as no part or a default
 * colour. The same tables set the ranges for Avatar::random and for holds.
 */
#include "people/AvatarManager.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/Limits.h"
#include "core/Resources.h"

namespace backlot {
namespace {

using nlohmann::json;

// Readers for the catalogue's shapes. They throw on a malformed value; loadCatalogue catches.
AvatarColor readColor(const json& value) {
    const auto color = AvatarColor::parse(value.get<std::string>());
    if (!color) throw std::invalid_argument("bad colour");
    return *color;
}

std::vector<AvatarColor> readColors(const json& list) {
    std::vector<AvatarColor> colors;
    // Asking for an array makes any other JSON type throw; looping over the value itself would
    // quietly accept an object or a single value.
    for (const json& value : list.get<json::array_t>()) colors.push_back(readColor(value));
    return colors;
}

AvatarPart readPart(const json& value) {
    AvatarPart part;
    part.name = value.at("name").get<std::string>();
    for (const json& layer : value.at("layers").get<json::array_t>())
        part.layers.push_back({layer.at("name").get<std::string>(), layer.at("file").get<std::string>()});
    return part;
}

std::vector<AvatarPart> readParts(const json& list) {
    std::vector<AvatarPart> parts;
    for (const json& value : list.get<json::array_t>()) parts.push_back(readPart(value));
    return parts;
}

std::vector<std::string> namesOf(const std::vector<AvatarPart>& parts) {
    std::vector<std::string> names;
    for (const AvatarPart& part : parts) names.push_back(part.name);
    return names;
}

template <typename T>
const T* at(const std::vector<T>& list, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. The pointer leads
    // into the catalogue's own vector, so a later successful loadCatalogue leaves it dangling.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

template <typename T>
const T* byGender(int gender, const std::vector<T>& male, const std::vector<T>& female, int index) {
    if (gender == 0) return at(male, index);
    if (gender == 1) return at(female, index);
    return nullptr;
}

// Whether `index` is one a draw from `list` can give, or -1 when `orNone`.
template <typename T>
bool drawable(const std::vector<T>& list, int index, bool orNone = false) {
    // Limits::tableIndex also admits 0 for an empty list, so a true answer does not mean that the
    // list can be indexed.
    return Limits::tableIndex(list.size(), orNone).contains(index);
}

std::optional<AvatarColor> optionalAt(const std::vector<AvatarColor>& list, int index) {
    const AvatarColor* color = at(list, index);
    return color ? std::optional(*color) : std::nullopt;
}

}  // namespace

// The result is not looked at: if the catalogue does not load, the tables stay empty, draws give
// index 0 and the table look-ups find nothing.
AvatarManager::AvatarManager() { loadCatalogue(Resources::find("art/portraits.json").value_or("")); }

bool AvatarManager::loadCatalogue(std::string_view text) {
    // With exceptions turned off here, bad syntax comes back as a discarded value; only the
    // readers below throw.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    // A copy and not a new AvatarManager, because the default constructor calls loadCatalogue and
    // would recurse without end.
    AvatarManager read(*this);
    try {
        read.baseTemplate = readPart(doc.at("base"));
        // The races are appended one by one, so those that came with the copy have to go first;
        // the other tables are assigned whole.
        read.avatarRaces.clear();
        for (const json& value : doc.at("races").get<json::array_t>()) {
            AvatarRace race;
            race.name = value.at("name").get<std::string>();
            race.skinColors = readColors(value.at("skinColors"));
            race.hairColors = readColors(value.at("hairColors"));
            race.maleHair = readParts(value.at("maleHair"));
            race.femaleHair = readParts(value.at("femaleHair"));
            read.avatarRaces.push_back(std::move(race));
        }
        read.facialHair = readParts(doc.at("facialHair"));
        read.maleEyebrows = readPart(doc.at("eyebrows").at("male"));
        read.femaleEyebrows = readPart(doc.at("eyebrows").at("female"));
        read.jewelry = readParts(doc.at("jewelry"));
        read.jewelryColors = readColors(doc.at("jewelryColors"));
        const json& male = doc.at("clothes").at("male");
        const json& female = doc.at("clothes").at("female");
        read.maleClothes = readParts(male.at("parts"));
        read.maleClothesColors = readColors(male.at("clothesColors"));
        read.maleSuitColors = readColors(male.at("suitColors"));
        read.femaleClothes = readParts(female.at("parts"));
        read.femaleClothesColors = readColors(female.at("clothesColors"));
        read.femaleSuitColors = readColors(female.at("suitColors"));
    } catch (const std::exception&) {
        // Only the copy has been touched so far, so the present catalogue is still complete.
        return false;
    }
    // Built from the lists just read, so that one index finds both the outfit and its name;
    // Avatar::random relies on this when it looks for a suit.
    read.maleClothesNames = namesOf(read.maleClothes);
    read.femaleClothesNames = namesOf(read.femaleClothes);
    *this = std::move(read);
    return true;
}

Avatar AvatarManager::createRandom(GameManager& gameManager) const { return Avatar::random(gameManager); }

bool AvatarManager::holds(const Avatar& avatar) const {
    // Has to come first: the choices below take any gender other than 0 as female, and the race is
    // used as an index.
    if ((avatar.gender != 0 && avatar.gender != 1) || !drawable(avatarRaces, avatar.race)) return false;
    const bool man = avatar.gender == 0;
    static const AvatarRace NO_RACE;
    // With no races loaded, race 0 passes the test above but there is no entry to refer to. The
    // empty race stands in, and its empty tables then accept index 0, or -1 for the hair.
    const AvatarRace& race = avatarRaces.empty() ? NO_RACE : avatarRaces[static_cast<std::size_t>(avatar.race)];
    return drawable(race.skinColors, avatar.skinTone) && drawable(race.hairColors, avatar.hairColor) &&
           drawable(man ? race.maleHair : race.femaleHair, avatar.hair, true) &&
           drawable(facialHair, avatar.facialHair, true) &&
           drawable(man ? maleClothes : femaleClothes, avatar.clothes) &&
           drawable(man ? maleClothesColors : femaleClothesColors, avatar.clothesColor, true) &&
           drawable(man ? maleSuitColors : femaleSuitColors, avatar.suitColor, true) &&
           drawable(jewelry, avatar.jewelry, true) && drawable(jewelryColors, avatar.jewelryColor);
}

const AvatarRace* AvatarManager::getRace(int race) const { return at(avatarRaces, race); }

std::optional<AvatarColor> AvatarManager::getSkinTone(int race, int tone) const {
    const AvatarRace* r = getRace(race);
    // The tone counts within the palette of its race, so the same number can be another colour for
    // another race.
    return r ? optionalAt(r->skinColors, tone) : std::nullopt;
}

std::optional<AvatarColor> AvatarManager::getHairColor(int race, int hairColor) const {
    const AvatarRace* r = getRace(race);
    return r ? optionalAt(r->hairColors, hairColor) : std::nullopt;
}

std::optional<AvatarColor> AvatarManager::getJewelryColor(int jewelryColor) const {
    return optionalAt(jewelryColors, jewelryColor);
}

AvatarColor AvatarManager::getClothesColor(int gender, int clothesColor) const {
    const AvatarColor* color = byGender(gender, maleClothesColors, femaleClothesColors, clothesColor);
    // An avatar's -1 ends here as well: it is outside the list, finds no entry and so becomes
    // white.
    return color ? *color : AvatarColor::white();
}

AvatarColor AvatarManager::getSuitColor(int gender, int suitColor) const {
    const AvatarColor* color = byGender(gender, maleSuitColors, femaleSuitColors, suitColor);
    // Works like the clothes colour: both -1 and an index past the end give black.
    return color ? *color : AvatarColor::black();
}

const AvatarPart* AvatarManager::getFacialHair(int facialHairID) const { return at(facialHair, facialHairID); }

const AvatarPart* AvatarManager::getHair(int race, int gender, int hairID) const {
    const AvatarRace* r = getRace(race);
    // Null stands for baldness (-1) as well as for an unknown race, gender or style, so a caller
    // cannot tell them apart.
    return r ? byGender(gender, r->maleHair, r->femaleHair, hairID) : nullptr;
}

const AvatarPart* AvatarManager::getJewelry(int jewelryID) const { return at(jewelry, jewelryID); }

const AvatarPart* AvatarManager::getClothes(int gender, int clothesID) const {
    return byGender(gender, maleClothes, femaleClothes, clothesID);
}

const std::string* AvatarManager::getClothesName(int gender, int clothesID) const {
    return byGender(gender, maleClothesNames, femaleClothesNames, clothesID);
}

const AvatarPart* AvatarManager::getEyebrows(int gender) const {
    // These point at members and not at list entries, so for gender 0 or 1 the result is never
    // null, even when no catalogue was loaded; the part is then empty.
    if (gender == 0) return &maleEyebrows;
    if (gender == 1) return &femaleEyebrows;
    return nullptr;
}

}  // namespace backlot

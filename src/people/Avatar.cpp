/*
 * Draws random portraits and saves and loads them. A draw picks the race first, because the skin,
 * hair and hair colour tables belong to it, then the clothes by gender; the indices mean something
 * only with the catalogue they were drawn from. Saving and reading share one list of fields, so
 * the two cannot differ in order.
 */
#include "people/Avatar.h"

#include <string>

#include "core/GameManager.h"
#include "core/Rand.h"
#include "persistence/Parser.h"
#include "persistence/RecordReader.h"
#include "persistence/SaveWriter.h"

namespace backlot {
namespace {

// A uniform index below `count` (0 when there is nothing to draw from).
int draw(std::size_t count) { return Rand::randInt(0, static_cast<int>(count)); }

}  // namespace

Avatar Avatar::random(GameManager& gameManager) { return random(gameManager, Rand::randInt(0, 2)); }

Avatar Avatar::random(GameManager& gameManager, int gender) {
    const AvatarManager& art = gameManager.avatarManager;
    const bool man = gender == 0;
    const bool woman = gender == 1;
    Avatar av;
    av.race = draw(art.avatarRaces.size());
    const AvatarRace* race = art.getRace(av.race);
    // Without a race the count is 0, so the index becomes 0 instead of reading through a null
    // pointer.
    av.skinTone = draw(race ? race->skinColors.size() : 0);
    av.gender = gender;
    av.facialHair = -1;
    if (man && Rand::randInt(0, 100) <= 30) av.facialHair = draw(art.facialHair.size());
    av.hair = draw(!race ? 0 : man ? race->maleHair.size() : woman ? race->femaleHair.size() : 0);
    av.hairColor = draw(race ? race->hairColors.size() : 0);
    // Baldness replaces the style drawn above, while the hair colour stays a valid index.
    if (man && Rand::randInt(0, 100) <= 10) av.hair = -1;
    av.jewelry = -1;
    // Without jewellery the colour keeps its default of 0, since that index has no -1 form.
    if (woman && Rand::randInt(0, 100) <= 40) {
        av.jewelry = draw(art.jewelry.size());
        av.jewelryColor = draw(art.jewelryColors.size());
    }
    av.clothes = draw(man ? art.maleClothes.size() : woman ? art.femaleClothes.size() : 0);
    av.suitColor = draw(man ? art.maleSuitColors.size() : woman ? art.femaleSuitColors.size() : 0);
    av.clothesColor = draw(man ? art.maleClothesColors.size() : woman ? art.femaleClothesColors.size() : 0);
    const std::string* outfit = art.getClothesName(gender, av.clothes);
    // A man in a suit gets white and black in 75 of 100 cases; half of the remaining 25 get a
    // black suit with the drawn shirt colour, and the others keep both drawn colours.
    if (outfit && outfit->find("Suit") != std::string::npos) {
        // -1 is a white shirt and a black suit: the classic look is the most common.
        if (Rand::randF(0, 100) <= (man ? 75 : 25)) {
            av.clothesColor = -1;
            av.suitColor = -1;
        } else if (Rand::randF(0, 100) <= (man ? 50 : 75)) {
            av.suitColor = -1;
        }
    }
    return av;
}

namespace {
// The fields in saved order.
constexpr int Avatar::* AVATAR_FIELDS[] = {&Avatar::race,       &Avatar::skinTone,  &Avatar::gender,
                                           &Avatar::hair,       &Avatar::facialHair, &Avatar::hairColor,
                                           &Avatar::clothes,    &Avatar::clothesColor, &Avatar::suitColor,
                                           &Avatar::jewelry,    &Avatar::jewelryColor};
}  // namespace

std::string Avatar::output() const { return SaveWriter::textOf(*this); }

void Avatar::output(SaveWriter& out) const {
    out.openGroup();
    for (auto field : AVATAR_FIELDS) out.integer(this->*field);
    out.closeGroup();
}

bool Avatar::load(std::string_view line) {
    return RecordReader::read(line, [this](RecordReader& fields) { return read(fields); });
}

// Stops at the first field that fails, with the earlier ones already replaced. The indices are not
// compared with the catalogue here; AvatarManager::holds does that.
bool Avatar::read(RecordReader& fields) {
    for (auto field : AVATAR_FIELDS)
        if (!fields.integer(this->*field)) return false;
    return true;
}

}  // namespace backlot

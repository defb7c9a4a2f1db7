/*
 * Fills, saves and loads one award record. AwardManager creates records through create() and adds
 * the id afterwards if it is empty. output() and load() mirror each other field by field, so a
 * change to the order in one needs the same change in the other.
 */
#include "simulation/AwardInfo.h"

#include "persistence/RecordReader.h"
#include <vector>

#include "persistence/Parser.h"
#include "persistence/SaveWriter.h"
#include "simulation/AwardManager.h"

namespace backlot {

// Resets the fields once per object: the constructor already calls it, so the call in create()
// changes nothing and an id set earlier survives.
void AwardInfo::initiate() {
    if (initiated) return;
    initiated = true;
    awardID.clear();
    awardShowID = 0;
    personID.clear();
    movieID.clear();
    year = 1;
    status = Status::Nomination;
    category = Category::Actor;
}

void AwardInfo::create(std::int32_t showID, const std::string& person, const std::string& movie,
                       std::int32_t awardYear, Status awardStatus, Category awardCategory) {
    initiate();
    awardShowID = showID;
    personID = person;
    movieID = movie;
    year = awardYear;
    status = awardStatus;
    category = awardCategory;
}

std::string AwardInfo::categoryName(std::int32_t category) {
    // The range test guards the array index: 6 gives "Best Writing", while -1 and 7 give an empty
    // name.
    if (category < 0 || category > MAX_CATEGORY) return {};
    return std::string(categoryNames[static_cast<std::size_t>(category)]);
}

std::string AwardInfo::output() const { return SaveWriter::textOf(*this); }

void AwardInfo::output(SaveWriter& out) const {
    out.text(awardID).integer(awardShowID).text(personID).text(movieID).integer(year);
    out.integer(static_cast<int>(status)).integer(static_cast<int>(category));
}

bool AwardInfo::load(std::string_view line) {
    // Show numbers run from 0, so the highest one accepted is SHOW_COUNT - 1.
    static constexpr Bounds<std::int32_t> SHOWS{0, static_cast<std::int32_t>(AwardManager::SHOW_COUNT) - 1};
    return RecordReader::read(line, [this](RecordReader& fields) {
        // The && chain reads the fields in saved order and stops at the first that fails.
        return fields.text(awardID) && fields.integer(awardShowID, SHOWS) && fields.text(personID) &&
               fields.text(movieID) && fields.integer(year, Limits::YEAR) && fields.enumeration(status, STATUS_COUNT) &&
               fields.enumeration(category, static_cast<int>(CATEGORY_COUNT));
    });
}

}  // namespace backlot

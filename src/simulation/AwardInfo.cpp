#include "simulation/AwardInfo.h"

namespace backlot {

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
    if (category < 0 || category > MAX_CATEGORY) return {};
    return std::string(categoryNames[static_cast<std::size_t>(category)]);
}

}  // namespace backlot

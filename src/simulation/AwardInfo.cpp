#include "simulation/AwardInfo.h"

#include <vector>

#include "persistence/Parser.h"
#include "persistence/SaveWriter.h"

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

std::string AwardInfo::output() const { return SaveWriter::textOf(*this); }

void AwardInfo::output(SaveWriter& out) const {
    out.text(awardID).integer(awardShowID).text(personID).text(movieID).integer(year);
    out.integer(static_cast<int>(status)).integer(static_cast<int>(category));
}

bool AwardInfo::load(std::string_view line) {
    thread_local std::vector<Parser::Val> v;
    if (!Parser::readLine(line, "%s,%i,%s,%s,%i,%i,%i", v) || !Parser::toEnum(v[5].i, STATUS_COUNT, status) ||
        !Parser::toEnum(v[6].i, static_cast<int>(CATEGORY_COUNT), category))
        return false;
    awardID = std::move(v[0].s);
    awardShowID = v[1].i;
    personID = std::move(v[2].s);
    movieID = std::move(v[3].s);
    year = v[4].i;
    return true;
}

}  // namespace backlot

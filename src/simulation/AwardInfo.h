#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace backlot {

class SaveWriter;

// One nomination at one award show; it becomes a win when the show picks it.
class AwardInfo {
public:
    enum class Status : std::int32_t { Nomination = 0, Winner = 1 };
    static constexpr int STATUS_COUNT = 2;
    enum class Category : std::int32_t {
        Picture = 0,
        Actor,
        Actress,
        SupportingActor,
        SupportingActress,
        Directing,
        Writing
    };
    static constexpr std::int32_t MAX_CATEGORY = 6;
    static constexpr std::size_t CATEGORY_COUNT = MAX_CATEGORY + 1;
    static_assert(static_cast<std::int32_t>(Category::Writing) == MAX_CATEGORY);
    static constexpr std::array<std::string_view, CATEGORY_COUNT> categoryNames = {
        "Best Picture",          "Best Actor",    "Best Actress", "Best Supporting Actor",
        "Best Supporting Actress", "Best Director", "Best Writing"};

    AwardInfo() { initiate(); }
    void initiate();
    void create(std::int32_t showID, const std::string& person, const std::string& movie, std::int32_t awardYear,
                Status awardStatus, Category awardCategory);

    void setID(std::string id) { awardID = std::move(id); }
    void setStatus(Status value) { status = value; }

    // The category's display name; empty outside 0 to MAX_CATEGORY.
    static std::string categoryName(std::int32_t category);

    // Saved form: id, show, person id (empty for a movie's award), movie id, year, status, category.
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    bool load(std::string_view line);

    std::string awardID;
    std::int32_t awardShowID = 0;
    std::string personID;  // empty for Best Picture
    std::string movieID;
    std::int32_t year = 1;
    Status status = Status::Nomination;
    Category category = Category::Actor;
    bool initiated = false;
};

}  // namespace backlot

#pragma once

#include <array>
#include <string_view>

namespace backlot {

// A stretch of the year (weeks of the year 1 to 48, both ends included) in which the box office pays
// `factor`: a season for some genres, or a holiday for every movie in theaters.
struct CalendarDate {
    // The date's key in the dates strip, and its name on the yearly calendar and in the gross causes.
    const char* key;
    const char* name;
    int firstWeek;
    int lastWeek;
    double factor;

    constexpr bool contains(int weekOfYear) const { return weekOfYear >= firstWeek && weekOfYear <= lastWeek; }
};

// The one table of the year's dates: the box office, the genre seasons, the yearly calendar and the
// dates strip all read it, so the strip counts down to exactly the weeks the box office pays.
struct Calendar {
    static constexpr int WEEKS = 48;
    static constexpr double LARGE = 1.3;
    static constexpr double MEDIUM = 1.18;
    static constexpr double SMALL = 1.1;

    static constexpr CalendarDate WINTER{"Winter", "Winter", 1, 8, MEDIUM};
    static constexpr CalendarDate SPRING{"Spring", "Spring", 9, 13, LARGE};
    static constexpr CalendarDate SUMMER{"Summer", "Summer", 20, 30, MEDIUM};
    static constexpr CalendarDate HALLOWEEN{"Halloween", "Halloween", 37, 40, LARGE};
    static constexpr CalendarDate FALL{"Fall", "Fall", 39, 46, MEDIUM};

    // The holidays lift every movie in theaters.
    static constexpr std::array<CalendarDate, 7> HOLIDAYS{{
        {"President'sDay", "President's Day", 7, 7, SMALL},
        {"Easter", "Easter", 14, 14, SMALL},
        {"MemorialDay", "Memorial Day", 20, 20, LARGE},
        {"IndependenceDay", "Independence Day", 25, 25, LARGE},
        {"LaborDay", "Labor Day", 33, 33, SMALL},
        {"Thanksgiving", "Thanksgiving", 43, 44, MEDIUM},
        {"Christmas", "Christmas", 47, 48, LARGE},
    }};

    // Every date, in the order of the dates strip.
    static constexpr std::array<CalendarDate, 12> DATES{{
        WINTER, HOLIDAYS[0], SPRING, HOLIDAYS[1], HOLIDAYS[2], SUMMER, HOLIDAYS[3], HOLIDAYS[4], HALLOWEEN, FALL,
        HOLIDAYS[5], HOLIDAYS[6],
    }};

    // 0 in the weeks the date pays, else the weeks to its next first week (this year or the next).
    static constexpr int weeksUntil(const CalendarDate& date, int weekOfYear) {
        if (date.contains(weekOfYear)) return 0;
        return weekOfYear < date.firstWeek ? date.firstWeek - weekOfYear : date.firstWeek + WEEKS - weekOfYear;
    }
    // The date of that strip key; none for another key.
    static constexpr const CalendarDate* find(std::string_view key) {
        for (const CalendarDate& date : DATES)
            if (key == date.key) return &date;
        return nullptr;
    }
};

}  // namespace backlot

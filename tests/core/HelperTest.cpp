/*
 * Checks the plain calculations of Helper: calendar positions from a running week number, texts
 * for money and numbers, clamping, interpolation and rounding. Three tests walk tables of input
 * and expected output, with SCOPED_TRACE naming the input of a failing row. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "core/Helper.h"

using backlot::Helper;

TEST(Calendar, WeekYearAndMonthAroundYearBoundaries) {
    struct Case {
        int week, weekOfYear, year, month;
    };
    // Weeks count from 0 and a year has 48 of them: 53 is 5 past the start of year 1, hence week
    // 6. The last number fits the remainder by four plus one: 53 leaves 1 and gives 2, 47 leaves 3
    // and gives 4.
    for (const Case& c : {Case{0, 1, 0, 1}, Case{47, 48, 0, 4}, Case{48, 1, 1, 1}, Case{95, 48, 1, 4},
                          Case{96, 1, 2, 1}, Case{53, 6, 1, 2}}) {
        SCOPED_TRACE(c.week);
        EXPECT_EQ(Helper::getWeek(c.week), c.weekOfYear);
        EXPECT_EQ(Helper::getYear(c.week), c.year);
        EXPECT_EQ(Helper::getMonth(c.week), c.month);
    }
}

TEST(Formatting, FormatMoneyAcrossTheMagnitudeTable) {
    struct Case {
        double amount;
        const char* text;
    };
    // Amounts are in millions, so 0.25 is shown as 250.0 K. Negative amounts carry four decimals
    // where positive ones carry four significant digits.
    for (const Case& c : {Case{0, "0 K"}, Case{0.25, "250.0 K"}, Case{0.0005, ".5000 K"},
                          Case{0.005, "5.000 K"}, Case{0.10045, "100.5 K"}, Case{12.5, "12.50 M"}, Case{1, "1.000 M"},
                          Case{999.94, "999.9 M"}, Case{1500, "1.500 B"}, Case{2.5e6, "2.500 T"},
                          Case{7e9, "7.000 QA"}, Case{3e12, "3.000 QI"}, Case{-2, "-2.0000 M"},
                          Case{-0.5, "-500.0000 K"}, Case{-1500, "-1.5000 B"}}) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(Helper::formatMoney(c.amount), c.text);
    }
}

TEST(Formatting, SigDigitsPatternsAndNegatives) {
    struct Case {
        double amount;
        const char* text;
    };
    // Rounding to four digits stops at the decimal point: 123456.7 keeps its whole part and gives
    // 123457.
    for (const Case& c : {Case{0, "0"}, Case{0.5, ".5000"}, Case{0.12345, ".1235"}, Case{2, "2.000"},
                          Case{12.5, "12.50"}, Case{250, "250.0"}, Case{1500, "1500"}, Case{123456.7, "123457"},
                          Case{-5, "-5.0000"}, Case{-0.25, "-.2500"}, Case{-250, "-250.0000"}}) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(Helper::sigDigits(c.amount), c.text);
    }
}

TEST(Formatting, GetValueClampsToScoreRange) {
    EXPECT_EQ(Helper::getValue(-3), 0);
    EXPECT_EQ(Helper::getValue(140), 100);
    EXPECT_EQ(Helper::getValue(42.5), 42.5);
}

TEST(Formatting, RangeHelperClampsAndInterpolates) {
    // 70 lies halfway from 60 to 80, so the result lies halfway from 0.7 to 0.9.
    EXPECT_DOUBLE_EQ(Helper::rangeHelper(60, 80, 0.7, 0.9, 70), 0.8);
    EXPECT_DOUBLE_EQ(Helper::rangeHelper(60, 80, 0.7, 0.9, 50), 0.7);
    EXPECT_DOUBLE_EQ(Helper::rangeHelper(60, 80, 0.7, 0.9, 95), 0.9);
    // Falling lines and rounding to three decimals.
    EXPECT_DOUBLE_EQ(Helper::rangeHelper(0, 3, 1, 0, 1), 0.667);
    EXPECT_DOUBLE_EQ(Helper::rangeHelper(0, 10, 0, 1, 10), 1.0);
}

TEST(Formatting, RoundingGoesToEvenOnTies) {
    EXPECT_EQ(Helper::roundToInt(2.5), 2);
    EXPECT_EQ(Helper::roundToInt(3.5), 4);
    EXPECT_EQ(Helper::roundToInt(-2.5), -2);
    // 0.0625 x 1000 is 62.5, which goes to the even 62.
    EXPECT_DOUBLE_EQ(Helper::round3(0.0625), 0.062);  // exactly representable tie
    EXPECT_DOUBLE_EQ(Helper::round3(1.2344), 1.234);
}

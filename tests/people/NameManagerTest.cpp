/*
 * Checks how name lists are read from text and how names are drawn from them at random.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Rand.h"
#include "people/NameManager.h"

using namespace backlot;

TEST(NameManager, LinesAreTrimmedAndBlankOnesKept) {
    // The text after the last line break counts as a line, so two breaks give three entries, the
    // last one empty.
    EXPECT_EQ(NameManager::loadNames("Ada\r\nBo\r\n"), (std::vector<std::string>{"Ada", "Bo", ""}));
    EXPECT_EQ(NameManager::loadNames("  Cy \n\nDee"), (std::vector<std::string>{"Cy", "", "Dee"}));
    EXPECT_EQ(NameManager::loadNames(""), (std::vector<std::string>{""}));
}

TEST(NameManager, OneEntryListAlwaysGivesThatEntryAndAnEmptyListGivesNothing) {
    Rand::seed(1);
    NameManager names;
    names.maleNames = {"Al"};
    names.femaleNames = {"Bea"};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(names.getMaleName(), "Al");
        const std::string first = names.getFirstName();
        // A first name may come from either list.
        EXPECT_TRUE(first == "Al" || first == "Bea") << first;
    }
    // The last names were never filled, and drawing from an empty list gives an empty string.
    EXPECT_EQ(names.getLastName(), "");
}

TEST(NameManager, BuiltInListsAreLargeWithoutBlankOrRepeatedNames) {
    NameManager names;
    names.initialize();
    struct Case {
        const std::vector<std::string>& list;
        std::size_t minimum;
    };
    for (const Case& c : {Case{names.maleNames, 300}, Case{names.femaleNames, 300}, Case{names.lastNames, 500}}) {
        EXPECT_GE(c.list.size(), c.minimum);
        // A set drops repeats, so equal sizes mean that each name occurs once.
        EXPECT_EQ(std::set<std::string>(c.list.begin(), c.list.end()).size(), c.list.size());
        for (const std::string& name : c.list) {
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(name.find(','), std::string::npos) << name;
        }
    }
}

TEST(NameManager, DrawsReachTheWholeList) {
    Rand::seed(2);
    NameManager names;
    names.lastNames = {"A", "B", "C"};
    std::set<std::string> seen;
    // Missing one of three names in 200 draws is practically impossible, and the seed makes the
    // result repeatable.
    for (int i = 0; i < 200; ++i) seen.insert(names.getLastName());
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"}));
}

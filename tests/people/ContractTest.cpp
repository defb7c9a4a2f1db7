/*
 * Checks the starting state of contracts and cast places, and that a place can be emptied and
 * filled again.
 */
#include <gtest/gtest.h>

#include "people/Cast.h"
#include "people/Contract.h"

using namespace backlot;

TEST(Contract, NewContractIsUnscored) {
    const Contract c("", 0, 0);
    EXPECT_EQ(c.review, -1);
    EXPECT_TRUE(c.weeklyReview.empty());
    const Contract d("Ab12Cd", 1.5, 2);
    EXPECT_EQ(d.personID, "Ab12Cd");
    EXPECT_EQ(d.amount, 1.5);
    EXPECT_EQ(d.points, 2);
    EXPECT_EQ(Contract().review, -1);
}

TEST(Cast, OpeningAFilledRoleKeepsTheRole) {
    Cast open;
    EXPECT_FALSE(open.contract);
    EXPECT_EQ(open.role, Cast::Role::Supporting);

    Cast lead("Ac90Uv", 5, 1, Cast::Role::Lead);
    ASSERT_TRUE(lead.contract);
    EXPECT_EQ(lead.contract->personID, "Ac90Uv");
    EXPECT_EQ(lead.contract->review, -1);
    // Only the contract goes. The role has to stay, or a lost lead would reopen as a supporting
    // place, the default for a new Cast.
    lead.nullContract();
    EXPECT_FALSE(lead.contract);
    EXPECT_EQ(lead.role, Cast::Role::Lead);
    lead.setContract("Zz11Yy", 2, 0);
    EXPECT_EQ(lead.contract->personID, "Zz11Yy");
    EXPECT_EQ(lead.role, Cast::Role::Lead);
}

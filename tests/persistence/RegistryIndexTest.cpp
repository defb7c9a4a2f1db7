#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/RegistryIndex.h"

using namespace backlot;

// Short keys are told apart by hash and length alone: keys that pack to the same bytes but differ in
// length, keys one character apart, the empty key and long keys must each find their own record.
TEST(RegistryIndex, FindsEachKeyAndOnlyItsOwn) {
    using namespace std::string_literals;
    const std::vector<std::string> keys = {
        ""s,         "a"s,         "ab"s,       "ba"s,       "ab\0"s,     "ab\0\0"s,  "abc"s,      "aXc"s,
        "abd"s,      "SPEC"s,      "abcde"s,    "abXde"s,    "Ab12Cd"s,   "Ab92Cd"s,  "Ab1XCd"s,   "Ab12Ce"s,
        "bA12Cd"s,   "12345678"s,  "1234X678"s, "123X5678"s, "123456789"s, "123456780"s, "a much longer identifier"s};
    std::vector<int> records(keys.size());
    RegistryIndex<int> index(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) index.add(keys[i], &records[i]);
    ASSERT_EQ(index.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto entry = index.find(keys[i]);
        EXPECT_EQ(entry.record, &records[i]) << i;
        EXPECT_EQ(entry.slot, i);
    }
    for (const std::string& missing : {"b"s, "aX"s, "abX"s, "ab\0\0\0"s, "abcdX"s, "Ab12Cf"s, "AX12Cd"s, "1234567"s, "1234567X"s, "1234567890"s,
                                       "a much longer identifieR"s})
        EXPECT_EQ(index.record(missing), nullptr) << missing;
}

// A key added twice keeps its first record; the second still takes a slot, so slots follow the
// registry's order.
TEST(RegistryIndex, KeepsTheFirstRecordOfAKey) {
    int first = 0, second = 0, other = 0;
    RegistryIndex<int> index(3);
    index.add("Ab12Cd", &first);
    index.add("Ab12Cd", &second);
    index.add("Xy34Zw", &other);
    EXPECT_EQ(index.record("Ab12Cd"), &first);
    EXPECT_EQ(index.find("Xy34Zw").slot, 2u);
}

// Filled to its sizing, probing wraps past the table's end and still finds every key.
TEST(RegistryIndex, FindsEveryKeyOfAFullTable) {
    std::vector<std::string> keys;
    for (int i = 0; i < 5000; ++i) keys.push_back(std::to_string(i * 7919));
    std::vector<int> records(keys.size());
    RegistryIndex<int> index(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) index.add(keys[i], &records[i]);
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(index.record(keys[i]), &records[i]) << keys[i];
    EXPECT_EQ(index.record("-1"), nullptr);
}

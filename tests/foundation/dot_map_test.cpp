/*
 * Holds DOTMap to the behaviour of std::map, by filling both alike and comparing them, and by
 * asking for missing entries. Filling is repeated for every order of the kinds.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "foundation/stats/dot_type.h"

namespace zolvane {
namespace {

// Copies the entries by iterating and fails on a repeated kind, which the std::map would otherwise
// swallow.
std::map<DOTType, int> AsMap(const DOTMap<int>& map) {
    std::map<DOTType, int> entries;
    for (const auto& [type, value] : map) {
        EXPECT_TRUE(entries.emplace(type, value).second) << "twice: " << static_cast<int>(type);
    }
    return entries;
}

// Every member of the kind must fit, whichever comes first: a kind added to the enumeration must find its place.
TEST(DOTMap, KeepsEveryKindInOrderWhicheverComesFirst) {
    std::vector<DOTType> kinds = EnumValues<DOTType>();
    // next_permutation stops after the highest order, so starting from the lowest is what makes
    // the loop cover them all.
    std::ranges::sort(kinds);
    do {
        DOTMap<int> map;
        std::map<DOTType, int> expected;
        // Each kind gets its own value, 1, 2 and so on, so swapped entries show.
        int value = 1;
        for (const DOTType kind : kinds) {
            map[kind] += value;
            expected[kind] += value;
            // The kind is already there, so 100 must be refused; had it been written, the
            // comparison below would fail.
            EXPECT_FALSE(map.try_emplace(kind, 100).second);
            ++value;
        }
        EXPECT_EQ(AsMap(map), expected);
        EXPECT_TRUE(std::ranges::is_sorted(map, {}, [](const auto& entry) { return entry.first; }));
        EXPECT_EQ(map.size(), static_cast<int>(expected.size()));
        for (const auto& [kind, count] : expected) EXPECT_EQ(map.at(kind), count);
    } while (std::ranges::next_permutation(kinds).found);
}

TEST(DOTMap, AnswersLikeAMapForWhatIsMissing) {
    DOTMap<int> map;
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains(DOTType::Burn));
    EXPECT_EQ(map.find(DOTType::Burn), map.end());
    EXPECT_THROW(map.at(DOTType::Burn), std::out_of_range);
    // Reading through [] makes a zero entry, as a map's does.
    EXPECT_EQ(map[DOTType::Burn], 0);
    EXPECT_TRUE(map.contains(DOTType::Burn));
    EXPECT_FALSE(map.contains(DOTType::Poison));

    map[DOTType::Poison] = 3;
    // Taken before the clearing, to show that the copy has entries of its own.
    const DOTMap<int> copy = map;
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains(DOTType::Poison));
    EXPECT_EQ(AsMap(copy), (std::map<DOTType, int>{{DOTType::Poison, 3}, {DOTType::Burn, 0}}));
}

}  // namespace
}  // namespace zolvane

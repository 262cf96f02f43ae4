#pragma once

#include "foundation/prelude.h"

namespace zolvane {

struct ABTest {
    std::string Id;
    std::string Name;
    JSON_FIELDS(Id, Name);
};

struct Cohort {
    std::string Id;
    bool IsControl = false;
    /// "Control" for the control group.
    std::string Name;
    JSON_FIELDS(Id, IsControl, Name);
};

/// The A/B tests that the player is assigned to, from the key-value store. The desktop's remote configuration assigns
/// none.
class OrvellPersistentData {
public:
    static constexpr const char* kKey = "Orvell.Assignments";

    static std::vector<ABTest> SavedABTests();
    /// The player's cohort in each of those tests, in the same order.
    static std::vector<Cohort> SavedCohorts();
};

}  // namespace zolvane

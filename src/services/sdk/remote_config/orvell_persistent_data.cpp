/*
 * Reads the stored assignments afresh on each call, and falls back to none when the text cannot be
 * parsed.
 */
#include "services/sdk/remote_config/orvell_persistent_data.h"

#include "engine/platform/prefs.h"

namespace zolvane {
namespace {

struct Assignments {
    std::vector<ABTest> tests;
    std::vector<Cohort> cohorts;
    JSON_FIELDS(tests, cohorts);
};

Assignments Load() {
    try {
        const auto stored = FromJson<Assignments>(Prefs::GetString(OrvellPersistentData::kKey, "{}"));
        // Tests and cohorts are paired by index, so two tests with one cohort are dropped
        // altogether.
        if (stored.tests.size() == stored.cohorts.size()) return stored;
    } catch (const JsonError& error) {
        Log::Warning("The stored A/B tests cannot be read: {}", error.what());
    }
    return {};
}

}  // namespace

std::vector<ABTest> OrvellPersistentData::SavedABTests() {
    return Load().tests;
}

std::vector<Cohort> OrvellPersistentData::SavedCohorts() {
    return Load().cohorts;
}

}  // namespace zolvane

#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The run coins paid in levels of `Waves` waves, when loot is bought: at the start, then after each wave.
struct RawWaveRewards {
    std::string ID;
    int Waves = 0;
    OrderedMap<std::string, Json> extra;

    /// The "wave_" members. It is their position that counts, not the number in their key.
    OrderedMap<std::string, int> WavesDict() const;
    void Fields(JsonFields& f);
};

struct RawWaveRewardsRoot {
    std::string Version;
    std::vector<RawWaveRewards> Data;

    /// Reads a root object or a bare array of rows. Throws unless every row can pay every one of its waves.
    static Shared<RawWaveRewardsRoot> Parse(std::string_view text);
    JSON_FIELDS(Version, Data);
};

}  // namespace zolvane

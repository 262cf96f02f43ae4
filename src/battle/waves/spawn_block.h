#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;
struct BlockData;
struct NewWaveData;
struct SpawnPreset;

/// One block of the wave that is starting, with its caps and pace worked out for this run.
struct SpawnBlock {
    static constexpr int kNoCap = std::numeric_limits<int>::max();

    SpawnBlock(const NewWaveData& wave, const BlockData& block);

    Shared<SpawnPreset> preset;
    int maxPower = kNoCap;
    int maxSpawnCount = kNoCap;
    float startDelay = 0;
    float minSpawnDelay = 0;
    float maxSpawnDelay = 0;

    /// Draws templates by weight until a cap is reached; the one that crosses the power cap is the last.
    std::vector<Ref<Enemy>> PickEnemies() const;
};

}  // namespace zolvane

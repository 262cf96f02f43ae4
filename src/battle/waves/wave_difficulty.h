#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class LevelData;

struct WaveDifficultyData {
    /// How much enemy power each block of the wave may spawn.
    int PowerLevel = 0;
    float MinSpawnInterval = 0;
    float MaxSpawnInterval = 0;

    std::string ToString() const;
};

/// The power of a wave: it grows in a straight line from a level's first wave to its last.
struct WavePowerLevelCalculator {
    static int Calculate(int levelIndex, int waveIndex, int maxWave);
};

/// Says which waves of a level are hard.
class IHardWaveSelector {
public:
    virtual ~IHardWaveSelector() = default;
    virtual bool IsHard(int waveIndex, int levelIndex, int maxWaveNumber, const LevelData& levelData) const = 0;
};

/// Turns the numbers of an ordinary wave into those of a hard one.
class IHardWaveDifficultyCalculator {
public:
    virtual ~IHardWaveDifficultyCalculator() = default;
    virtual void Calculate(WaveDifficultyData& data, int waveIndex, int levelIndex, int maxWave) const = 0;
};

/// Makes the selector and the calculator that the remote configuration names; an unknown name gives one that does
/// nothing.
struct HardWaveFactory {
    static Shared<IHardWaveSelector> GetSelector();
    static Shared<IHardWaveDifficultyCalculator> GetCalculator();
};

/// Decides whether the next wave is hard, and then gives its numbers.
class WaveDifficultyController {
public:
    bool IsNextHard = false;

    void Reset() { IsNextHard = false; }
    void CheckIfNextIsHard(int maxWave, int levelIndex, int waveIndex, const LevelData& levelData);
    WaveDifficultyData GetDifficultyData(int waveIndex, int maxWave, int levelIndex, const LevelData& levelData) const;

private:
    Shared<IHardWaveSelector> _hardWaveSelector = HardWaveFactory::GetSelector();
    Shared<IHardWaveDifficultyCalculator> _hardWaveCalculator = HardWaveFactory::GetCalculator();
};

}  // namespace zolvane

/*
 * Works out a wave's power and spawn delays, and alters them when the wave is hard. The controller
 * takes one selector and one calculator from the factory; CheckIfNextIsHard stores the selector's
 * verdict and GetDifficultyData acts on it, so the check has to come first, for the same wave.
 * Ordinary and hard waves share one power formula, the hard one merely feeding it a later wave
 * index.
 */
#include "battle/waves/wave_difficulty.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/level_data.h"

namespace zolvane {

namespace {

const HardWaveConfig& Config() {
    return RemoteConfigsLoader::HardWaveConfig;
}

/// A level's first wave, its last and its boss waves are never hard.
bool CanBeHard(int waveIndex, int maxWaveNumber, const LevelData& levelData) {
    return waveIndex != 0 && waveIndex < maxWaveNumber - 1 && !levelData.GetWaveData(waveIndex)->isBoss;
}

struct IntervalHardWaveSelector : IHardWaveSelector {
    bool IsHard(int waveIndex, int, int maxWaveNumber, const LevelData& levelData) const override {
        // An interval of 3 picks indexes 2, 5 and 8 in a level of ten waves, boss waves aside. The
        // test against 0 stands before the remainder, which would otherwise divide by zero.
        const int interval = Config().SelectInterval;
        return CanBeHard(waveIndex, maxWaveNumber, levelData) && interval != 0 && (waveIndex + 1) % interval == 0;
    }
};

struct RandomHardWaveSelector : IHardWaveSelector {
    bool IsHard(int waveIndex, int, int maxWaveNumber, const LevelData& levelData) const override {
        // Waves that are ruled out use up no random draw. Each call draws anew, so asking twice
        // about one wave may give two answers; the controller keeps the first result in IsNextHard
        // for that reason.
        return CanBeHard(waveIndex, maxWaveNumber, levelData) &&
               Random::Range(0, 100) < Config().SelectProbabilityPercent;
    }
};

struct NullHardWaveSelector : IHardWaveSelector {
    bool IsHard(int, int, int, const LevelData&) const override { return false; }
};

/// Enemies come faster.
struct SpawnIntervalHardWaveCalculator : IHardWaveDifficultyCalculator {
    // Both ends are scaled alike, so a multiplier below 1 shortens the delays and keeps their
    // proportion. PowerLevel is left alone.
    void Calculate(WaveDifficultyData& data, int, int, int) const override {
        data.MinSpawnInterval *= Config().SpawnIntervalMultiplier;
        data.MaxSpawnInterval *= Config().SpawnIntervalMultiplier;
    }
};

/// The wave is as strong as a later one.
struct PowerLevelHardWaveCalculator : IHardWaveDifficultyCalculator {
    void Calculate(WaveDifficultyData& data, int waveIndex, int levelIndex, int maxWave) const override {
        // The clamp stops at the level's last wave: with ten waves and a delta of 3, index 8
        // becomes 9 and not 11. A hard wave therefore gets no more power than the last wave's
        // formula gives.
        const int laterWave = Clamp(waveIndex + Config().PowerLevelWavesDelta, 0, maxWave - 1);
        data.PowerLevel = WavePowerLevelCalculator::Calculate(levelIndex, laterWave, maxWave);
    }
};

// The two parts write different fields, one the intervals and the other PowerLevel, so their order
// does not affect the result.
struct MixedHardWaveCalculator : IHardWaveDifficultyCalculator {
    void Calculate(WaveDifficultyData& data, int waveIndex, int levelIndex, int maxWave) const override {
        _spawnIntervalCalculator.Calculate(data, waveIndex, levelIndex, maxWave);
        _powerLevelCalculator.Calculate(data, waveIndex, levelIndex, maxWave);
    }

    SpawnIntervalHardWaveCalculator _spawnIntervalCalculator;
    PowerLevelHardWaveCalculator _powerLevelCalculator;
};

// With this one, a wave marked hard keeps its ordinary numbers.
struct NullHardWaveCalculator : IHardWaveDifficultyCalculator {
    void Calculate(WaveDifficultyData&, int, int, int) const override {}
};

}  // namespace

std::string WaveDifficultyData::ToString() const {
    return Format("Power Level: {0}, MinSpawnTime: {1}, MaxSpawnTime: {2}", PowerLevel, MinSpawnInterval,
                  MaxSpawnInterval);
}

int WavePowerLevelCalculator::Calculate(int levelIndex, int waveIndex, int maxWave) {
    constexpr int kBaseWithoutRegistry = 20;
    const WavePLSettings& settings = RemoteConfigsLoader::WavePLSettings;
    const int baseWavePL = R::get ? R::get->GS->baseWavePL : kBaseWithoutRegistry;
    const int first = baseWavePL + settings.PLStepBetweenLevels * levelIndex;
    // A single wave has no line to climb, and the division by maxWave - 1 below would be by zero.
    if (maxWave == 1) return first;

    // Growth is rounded down to a whole number before use: a factor of 2 with a step of 0.25 gives
    // 3 at level 4, and still 3 at level 7.
    const float growth = std::floor(settings.PLFactorMaxWaveStepBetweenLevels * static_cast<float>(levelIndex) +
                                    static_cast<float>(settings.PLFactorMaxWave));
    // Not clamped, so an index beyond the last wave gives more than 1 and the power keeps
    // climbing. League waves depend on this.
    const float progress = static_cast<float>(waveIndex) / static_cast<float>(maxWave - 1);
    // With first at 30 and growth at 3, wave index 5 of 11 has progress 0.5 and gives 45 + 30 =
    // 75; the last wave gives 120.
    return RoundToInt(progress * growth * static_cast<float>(first) + static_cast<float>(first));
}

Shared<IHardWaveSelector> HardWaveFactory::GetSelector() {
    const std::string& type = Config().SelectorType;
    if (type == HardWaveConfig::RandomSelectorType) return MakeShared<RandomHardWaveSelector>();
    if (type == HardWaveConfig::IntervalSelectorType) return MakeShared<IntervalHardWaveSelector>();
    return MakeShared<NullHardWaveSelector>();
}

// The name is read when the object is made, whereas the calculators read their multipliers and
// delta on every use. A controller thus keeps its kind of calculator for life but follows changes
// to those numbers.
Shared<IHardWaveDifficultyCalculator> HardWaveFactory::GetCalculator() {
    const std::string& type = Config().CalculatorType;
    if (type == HardWaveConfig::PowerLevelCalculatorType) return MakeShared<PowerLevelHardWaveCalculator>();
    if (type == HardWaveConfig::SpawnIntervalCalculatorType) return MakeShared<SpawnIntervalHardWaveCalculator>();
    if (type == HardWaveConfig::MixedCalculatorType) return MakeShared<MixedHardWaveCalculator>();
    return MakeShared<NullHardWaveCalculator>();
}

void WaveDifficultyController::CheckIfNextIsHard(int maxWave, int levelIndex, int waveIndex,
                                                 const LevelData& levelData) {
    // When hard waves are switched off the selector is not asked, and a flag left from an earlier
    // wave is cleared.
    IsNextHard = Config().IsEnabled && _hardWaveSelector->IsHard(waveIndex, levelIndex, maxWave, levelData);
    Log::Warning(Format("[WAVE NEXT HARD] {0}", IsNextHard));
}

WaveDifficultyData WaveDifficultyController::GetDifficultyData(int waveIndex, int maxWave, int levelIndex,
                                                               const LevelData& levelData) const {
    WaveDifficultyData data{WavePowerLevelCalculator::Calculate(levelIndex, waveIndex, maxWave),
                            levelData.spawnEveryXYSeconds.x, levelData.spawnEveryXYSeconds.y};
    // The stored flag decides, not waveIndex: without a new check, the last verdict would apply to
    // whichever wave is passed in.
    if (IsNextHard) _hardWaveCalculator->Calculate(data, waveIndex, levelIndex, maxWave);
    Log::Warning("[WAVE DIFFICULTY] {}", data.ToString());
    return data;
}

}  // namespace zolvane

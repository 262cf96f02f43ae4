/*
 * Follows the hero's life through each story wave and writes one line when the wave ends. Observe
 * acts on changes between frames: it opens a wave when the battle is on, updates it on each frame,
 * and hands it to Close when the battle stops or the run goes away. At most one wave is open at a
 * time.
 */
#include "playtest/wave_log.h"

#include "battle/field/level.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/new_level_data.h"
#include "meta/pvp/pvp_manager.h"
#include "playtest/session.h"

namespace zolvane::playtest {

struct WaveLog::Wave {
    std::uint64_t run = 0;
    // Written out as "run", so the number goes on across restarts; the key above only serves to
    // notice a change of run.
    int runsEnded = 0;
    int level = 0;
    int wave = 0;
    int waves = 0;
    int lifeAtStart = 0;
    int life = 0;
    int lowestLife = 0;
    int maxLife = 0;
    int lifeLost = 0;
    double seconds = 0;
};

WaveLog::WaveLog(const std::string& file) : out(std::fopen(file.c_str(), "a")) {
    if (!out) throw Failure("cannot write " + file);
}

WaveLog::~WaveLog() {
    std::fclose(out);
}

void WaveLog::Observe(const Tally& tally) {
    const Ref<GameManager> run = R::get ? R::get->game : nullptr;
    const bool storyRun = run && !run->inSocialMode && !PvpManager::IsInPvp();
    const Ref<Hero> hero = storyRun ? run->battleManager->hero : nullptr;
    // Leaving the run or restarting the game ends the wave as not cleared. This comes first
    // because the lines below need the run and its hero.
    if (open && (!hero || run.Key() != open->run)) return Close(false, tally);
    if (!hero) return;
    if (open && !run->battleManager->isOn) return Close(!run->playerDead, tally);
    if (!run->battleManager->isOn) return;

    const int life = hero->currentLife.Value();
    if (!open) {
        open = std::make_unique<Wave>(Wave{.run = run.Key(),
                                           .runsEnded = tally.runsWon + tally.runsLost,
                                           .level = R::get->currentLevelGlobal,
                                           .wave = run->currentWave,
                                           .waves = run::Field()->data->maxWave(),
                                           .lifeAtStart = life,
                                           .life = life,
                                           .lowestLife = life});
    }
    // Only falls are added up: 100, 70, 90, 60 gives 30 + 30 = 60 lost, though life ends just 40
    // lower. Healing within the same frame as a hit offsets it.
    open->lifeLost += std::max(0, open->life - life);
    open->life = life;
    open->lowestLife = std::min(open->lowestLife, life);
    open->maxLife = hero->maxLife;
    // Game time, not real time: 60 frames at scale 2 count as 2 seconds, and a scale of 0 adds
    // nothing.
    open->seconds += Session::kFrame * Time::scale;
}

void WaveLog::Close(bool cleared, const Tally& tally) {
    // Needs an open wave, and empties it so that a later frame can open the next.
    const Wave wave = *std::exchange(open, nullptr);
    const Json line = Json::Object({{"run", wave.runsEnded},
                                    {"level", wave.level},
                                    {"wave", wave.wave},
                                    {"waves", wave.waves},
                                    {"lifeAtStart", wave.lifeAtStart},
                                    {"lifeAtEnd", wave.life},
                                    {"lowestLife", wave.lowestLife},
                                    {"maxLife", wave.maxLife},
                                    {"lifeLost", wave.lifeLost},
                                    {"seconds", std::round(wave.seconds * 100) / 100},
                                    {"frame", tally.frames},
                                    {"cleared", cleared}});
    std::fputs((line.Dump() + "\n").c_str(), out);
    // Flushed line by line, so that a later crash of the game does not lose what is already
    // written.
    std::fflush(out);
}

}  // namespace zolvane::playtest

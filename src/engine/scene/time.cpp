/*
 * Steps the game and real clocks together and completes delays, kept sorted by due time on the
 * real clock, so scale doesn't affect them.
 */
#include "engine/scene/time.h"

#include <map>

namespace engine {
namespace {

std::multimap<double, Promise<>> delays;

}  // namespace

Task<> Time::RealDelay(float seconds) {
    return delays.emplace(realNow + seconds, Promise<>())->second.GetTask();
}

void Time::Advance(float realSeconds) {
    realDelta = realSeconds;
    delta = realSeconds * scale;
    realNow += realDelta;
    now += delta;
    ++frameCount;
}

void Time::FinishDueDelays() {
    // The due promises leave the map before the first completes, so a delay added meanwhile waits
    // for the next call.
    std::vector<Promise<>> due;
    while (!delays.empty() && delays.begin()->first <= realNow) due.push_back(delays.extract(delays.begin()).mapped());
    for (const Promise<>& delay : due) delay.SetValue();
}

void Time::Reset() {
    std::exchange(delays, {});
    scale = 1;
    delta = realDelta = 0;
    now = realNow = 0;
    frameCount = 0;
}

}  // namespace engine

#include "engine/render/painting_crew.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Past this a helper that waits for work sleeps again, so that a frame slow to ready its work costs no more.
constexpr auto kLongestAwakeWait = std::chrono::milliseconds(2);

// Waits, awake for a while and then asleep, until `value` is no longer `old`.
template <class T>
void AwaitChange(const std::atomic<T>& value, T old) {
    const auto until = std::chrono::steady_clock::now() + kLongestAwakeWait;
    for (int spins = 1; value.load() == old; ++spins) {
        PaintingCrew::Pause();
        // Checking the clock costs more than a look at the value, so it is looked at now and then.
        if (spins % 256 == 0 && std::chrono::steady_clock::now() > until) return value.wait(old);
    }
}

}  // namespace

void PaintingCrew::Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

int PaintingCrew::SpareCores(int most) {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, most);
}

PaintingCrew::PaintingCrew(int helpers) {
    for (int number = 1; number <= helpers; ++number) {
        // A thread that the system refuses leaves its share to the others. Thrown on, it would have the helpers
        // already started joined while they sleep for good.
        try {
            threads.emplace_back([this, number] { Serve(number); });
        } catch (const std::system_error&) {
            break;
        }
    }
}

PaintingCrew::~PaintingCrew() {
    closing = true;
    round.fetch_add(1);
    round.notify_all();
    Enter(kDismissed);
    threads.clear();
}

void PaintingCrew::Wake() {
    if (std::exchange(awake, true) || threads.empty()) return;
    stage = (round.load() + 1) * 4 + kWoken;
    round.fetch_add(1);
    round.notify_all();
}

void PaintingCrew::Dismiss() {
    if (std::exchange(awake, false)) Enter(kDismissed);
}

void PaintingCrew::Run(const std::function<void(int)>& newWork) {
    Wake();
    work = &newWork;
    finished = 0;
    taking = round.load() << kRoundShift;
    Enter(kWorking);
    newWork(0);
    // A helper woken late, as one that had gone to sleep may be, would only hold the frame up: there is nothing left.
    const unsigned tookPart = taking.fetch_or(kClosed) & kTakingPart;
    for (unsigned done = finished.load(); done != tookPart; done = finished.load()) AwaitChange(finished, done);
    work = nullptr;
    awake = false;
}

bool PaintingCrew::TakePart(unsigned seenRound) {
    const unsigned open = seenRound << kRoundShift;
    for (unsigned now = taking.load(); (now & ~kTakingPart) == open;) {
        if (taking.compare_exchange_weak(now, now + 1)) return true;
    }
    return false;
}

void PaintingCrew::Enter(Stage next) {
    stage = round.load() * 4 + next;
    stage.notify_all();
}

void PaintingCrew::Serve(int number) {
    for (unsigned seen = 0;;) {
        // A frame may run its helpers more than once, soon after each other: they stay awake a while in between.
        AwaitChange(round, seen);
        seen = round.load();
        if (closing) return;
        AwaitChange(stage, seen * 4 + kWoken);
        if (stage.load() != seen * 4 + kWorking || !TakePart(seen)) continue;
        (*work)(number);
        finished.fetch_add(1);
        finished.notify_one();
    }
}

}  // namespace engine

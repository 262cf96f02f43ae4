#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace engine {

/// Threads that help the main thread build a frame. Waking one takes longer than painting a good share of a frame, so
/// they are woken ahead of the work, while the main thread readies it, and wait for it awake; after a run they stay
/// awake a little for the next, and then sleep until the next frame.
class PaintingCrew {
public:
    /// As many helpers as there are spare cores, up to `most`.
    static int SpareCores(int most);

    explicit PaintingCrew(int helpers);
    ~PaintingCrew();
    PaintingCrew(const PaintingCrew&) = delete;
    PaintingCrew& operator=(const PaintingCrew&) = delete;

    int Helpers() const { return static_cast<int>(threads.size()); }
    /// Wakes the helpers to wait for the next Run. Unless it follows, Dismiss must.
    void Wake();
    /// Sends helpers that were woken for nothing back to sleep.
    void Dismiss();
    /// Runs `work` on the calling thread with 0 and on each helper with its number from 1 that takes part, and returns
    /// once all that took part have finished. A helper that has not started by the time the calling thread finishes is
    /// left out, so that `work` has to share itself out as it goes. `work` must not throw.
    void Run(const std::function<void(int)>& work);
    /// Tells the core that the calling thread only waits, so that it lends its share to any other on it.
    static void Pause();

private:
    // Each round of waking has its number; its stage is that number times four plus one of these.
    enum Stage : unsigned { kWoken = 1, kWorking = 2, kDismissed = 3 };

    // A run's number and the helpers that take part in it, in one word, so that a helper cannot come in once it is
    // closed: the low bits count them, and the round's low bits are above.
    static constexpr unsigned kClosed = 1u << 15;
    static constexpr unsigned kTakingPart = kClosed - 1;
    static constexpr int kRoundShift = 16;

    void Serve(int number);
    void Enter(Stage stage);
    bool TakePart(unsigned seenRound);

    const std::function<void(int)>* work = nullptr;
    std::atomic<unsigned> round{0};
    std::atomic<unsigned> stage{0};
    std::atomic<unsigned> taking{0};
    std::atomic<unsigned> finished{0};
    std::atomic<bool> closing{false};
    bool awake = false;
    std::vector<std::jthread> threads;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/tween/tween.h"

namespace engine::detail {

struct TimerQueue;

/// What a Tween handle leads to: the clock, loops and callbacks. Each kind says what a moment of its time looks like.
class TweenState {
public:
    /// The tweens of one target or id, in the order they were listed.
    using Listing = std::vector<TweenState*, PoolAllocator<TweenState*>>;

    virtual ~TweenState();

    /// A new tween of the given kind, for Launch.
    template <class Kind, class... Arguments>
    static std::shared_ptr<Kind> Make(Arguments&&... arguments) {
        return std::allocate_shared<Freed<Kind>>(PoolAllocator<Freed<Kind>>(), std::forward<Arguments>(arguments)...);
    }
    /// Lists a new tween, which then plays by itself.
    static Tween Launch(std::shared_ptr<TweenState> state, Ref<Entity> target, float seconds);
    /// Null once it has ended. It stays valid until the next frame, as ended tweens are freed only between frames.
    /// Inline, as every setting chained onto a new tween looks it up again.
    static TweenState* Of(const Tween& tween) {
        return tween.pointer && Generation(tween.place) == tween.generation && tween.pointer->IsAlive() ? tween.pointer
                                                                                                        : nullptr;
    }
    /// The same, for what keeps it: a timeline, of the tweens handed over to it.
    static std::shared_ptr<TweenState> Share(const Tween& tween);
    static TweenList WithId(const std::string& id);
    static TweenList WithTarget(Ref<Entity> target);
    static TweenList All();
    static void AdvanceAll();
    static void FreeEnded();
    /// Told of each entity as it goes: the delayed calls aimed at it end at the next sweep.
    static void TargetRetired(std::uint64_t key);

    bool IsAlive() const { return !ended && target; }
    void SetId(std::string_view value);
    void End();
    void Complete(bool withCallbacks);
    /// Takes it off the lists: a timeline moves it from now on.
    void HandOver();
    /// For a delayed call whose delay, loops, clock, pause or update callback changed, as it waits for its time.
    void Reschedule();

    /// All the loops together, without the delay. Endless ones count once.
    float TotalSeconds() const { return duration * static_cast<float>(loops < 1 ? 1 : loops); }
    /// Shows the moment `time` after the delay, calling back for what was passed on the way there.
    void GoTo(float time, bool withCallbacks);
    bool HasStarted() const { return started; }

    /// Plays from the given end back to the present value.
    virtual void Reverse() {}

    // Its settings, chained onto the handle.
    Ref<Entity> target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    Curve curve;
    bool unscaled = false;
    bool paused = false;
    bool relative = false;
    Action onStart;
    Action onUpdate;
    Action onStepComplete;
    Action onComplete;

protected:
    /// A delayed call, which shows nothing while it runs: only its start, loops and end can be seen. It waits in a
    /// timer queue rather than among the tweens that step every frame.
    bool idle = false;

    /// Reads the starting value.
    virtual void Begin() {}
    /// `progress` is eased, and passes 1 in incremental loops.
    virtual void Apply(float progress, bool withCallbacks) = 0;
    /// A loop is over and the next starts from the beginning.
    virtual void Rewind(bool /*withCallbacks*/) {}
    /// Killed before its end.
    virtual void Interrupt() {}

private:
    friend struct TimerQueue;

    /// A kind as it is made. Its handles are emptied before any of the kind's own members go, as what those hold may
    /// look at them while it is destroyed.
    template <class Kind>
    struct Freed final : Kind {
        using Kind::Kind;
        ~Freed() override { static_cast<TweenState&>(*this).Retire(); }
    };

    void Advance();
    /// For one whose target is there.
    static void StepTween(TweenState& state);
    static void StepCall(std::shared_ptr<TweenState> call);
    /// Notes which delayed call of this frame's walk steps next.
    static void NoteNextDue();
    /// Puts a delayed call in its timer queue by when it next has something to do.
    static void Schedule(std::shared_ptr<TweenState> call);
    /// When that is, on the clock it counts.
    double DueTime() const;
    /// Takes it out of the queue, to the calls freed at the end of the frame.
    void Unschedule();
    /// Takes its elapsed time from the shared clock, and counts alone from there.
    void LeaveClock();
    /// Empties the handles and gives up the place.
    void Retire();
    Tween Handle() const;
    void Notify(const Action& callback);
    float Progress(float fraction, int loop) const;

    // Its clock.
    double elapsed = 0;
    int loopsDone = 0;
    bool started = false;
    bool finished = false;
    bool ended = false;
    /// On the lists of running tweens, by id and by target, until it ends or a timeline takes it over.
    bool listed = false;

    /// The generation of a place changes as its tween is freed, which makes the handles to it empty.
    static std::uint32_t Generation(std::uint32_t place) { return generations[place]; }
    static std::vector<std::uint32_t> generations;

    /// Where its handles find it; 0 until it is launched.
    std::uint32_t place = 0;
    /// What keeps it once a timeline has taken it over, for it to be shared again.
    std::weak_ptr<TweenState> self;
    /// Where it is listed under its id, if it has one, and under its target, while it is listed.
    Listing* idListing = nullptr;
    Listing* targetListing = nullptr;
    /// Counts the launches: the running tweens are listed in its order.
    std::uint64_t launch = 0;

    // A delayed call's wait.
    /// The queue it waits in, if it is not stepping in this frame.
    TimerQueue* queue = nullptr;
    /// Its key there.
    double dueTime = 0;
    /// The clock whose reading less `epoch` is its elapsed time; none while it counts alone.
    TimerQueue* clock = nullptr;
    double epoch = 0;
};

}  // namespace engine::detail

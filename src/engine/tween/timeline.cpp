/*
 * Plays a set of tweens on one clock. Calls on the handle reach its TimelineState through Edit,
 * and Insert files each tween by start time. Apply turns progress into a time and moves the parts
 * on or back to it, judging the direction by shownTime.
 */
#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/tween/tween_state.h"

namespace engine {
namespace {

using detail::TweenState;

class TimelineState : public TweenState {
public:
    // The part's own delay counts: inserted at 1 with a delay of 0.5, it starts at 1.5. Equal
    // starts keep their order of insertion, thanks to upper_bound.
    void Insert(float at, const Tween& tween) {
        const auto part = Share(tween);
        if (!part) return;
        part->HandOver();
        const float start = at + part->delay;
        parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, part});
        duration = std::max(duration, start + part->TotalSeconds());
    }

    float lastAppendedAt = 0;

private:
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    // For an Incremental loop, progress 2.25 becomes 0.25, but 2 becomes 1, so that a loop's end
    // shows the end, not the start.
    void Apply(float progress, bool withCallbacks) override {
        // A timeline has no value to add up, so an incremental loop is a plain one.
        if (progress > 1 && loopType == LoopType::Incremental) progress -= static_cast<float>(CeilToInt(progress) - 1);
        const float time = progress * duration;
        if (time < shownTime) {
            GoBackTo(time);
        } else {
            GoOnTo(time, withCallbacks);
        }
        shownTime = time;
    }

    void GoOnTo(float time, bool withCallbacks) {
        // A callback may end the timeline or insert a part, so both are checked again for each
        // index.
        for (std::size_t index = 0; index < parts.size() && IsAlive(); ++index) {
            if (parts[index].start > time) break;
            parts[index].tween->GoTo(time - parts[index].start, withCallbacks);
        }
    }

    /// Last first, so that where several moved one value, the earliest has the last word.
    void GoBackTo(float time) {
        for (const Part& part : parts | std::views::reverse) {
            // Going back from 3 to 1 gives a part that starts at 2 the time -1; parts not yet
            // reached are skipped.
            if (part.tween->HasStarted() && part.start <= shownTime) part.tween->GoTo(time - part.start, false);
        }
    }

    // Runs the parts to the end first, so that even those not yet reached have started, then takes
    // them back to before time 0.
    void Rewind(bool withCallbacks) override {
        GoOnTo(duration, withCallbacks);
        shownTime = duration;
        if (IsAlive()) GoBackTo(-1);
        shownTime = 0;
    }

    void Interrupt() override {
        for (const Part& part : parts) part.tween->End();
    }

    std::vector<Part> parts;
    float shownTime = 0;
};

template <class Change>
const Tween& Edit(const Tween& tween, Change change) {
    TweenState* const state = TweenState::Of(tween);
    if (!state) return tween;
    auto* timeline = dynamic_cast<TimelineState*>(state);
    if (!timeline) throw std::logic_error("only a timeline holds other tweens");
    change(*timeline);
    return tween;
}

}  // namespace

Tween Tween::Timeline(Ref<Entity> owner) {
    return TweenState::Launch(TweenState::Make<TimelineState>(), owner, 0).Eased(Ease::Linear);
}

// The old duration is stored before Insert extends it: after 2 seconds of parts, this tween and a
// later Join both start at 2.
const Tween& Tween::Append(const Tween& tween) const {
    return Edit(*this,
                [&](TimelineState& timeline) { timeline.Insert(timeline.lastAppendedAt = timeline.duration, tween); });
}

const Tween& Tween::Join(const Tween& tween) const {
    return Edit(*this, [&](TimelineState& timeline) { timeline.Insert(timeline.lastAppendedAt, tween); });
}

const Tween& Tween::Insert(float atSeconds, const Tween& tween) const {
    return Edit(*this, [&](TimelineState& timeline) { timeline.Insert(atSeconds, tween); });
}

// A Join after this starts with the interval, not after it.
const Tween& Tween::AppendInterval(float seconds) const {
    return Edit(*this, [&](TimelineState& timeline) {
        timeline.lastAppendedAt = timeline.duration;
        timeline.duration += seconds;
    });
}

const Tween& Tween::AppendCallback(Action action) const {
    return Edit(*this, [&](TimelineState& timeline) { Append(After(timeline.target, 0, std::move(action))); });
}

const Tween& Tween::InsertCallback(float atSeconds, Action action) const {
    return Edit(*this,
                [&](TimelineState& timeline) { Insert(atSeconds, After(timeline.target, 0, std::move(action))); });
}

}  // namespace engine

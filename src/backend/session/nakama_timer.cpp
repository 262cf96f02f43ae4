/*
 * Keeps a list of callbacks and runs the due ones at each Update, dropping those that are not
 * periodic. Entries of the same id can stand side by side; cancelling removes them together.
 */
#include "backend/session/nakama_timer.h"

namespace zolvane {

void NakamaTimer::DelayedCallback(std::string id, double seconds, Action callback) {
    _callbacks.push_back(
        MakeShared<NakamaDelayedCallback>(NakamaDelayedCallback{id, Time::RealNow() + seconds, callback, false}));
}

void NakamaTimer::UpdateCallback(std::string id, Action callback) {
    _callbacks.push_back(MakeShared<NakamaDelayedCallback>(NakamaDelayedCallback{id, 0, callback, true}));
}

void NakamaTimer::CancelCallback(const std::string& id) {
    std::erase_if(_callbacks, [&id](const auto& entry) { return entry->Id == id; });
}

void NakamaTimer::Update() {
    // Works on a copy, so callbacks may add or cancel entries. One cancelled by an earlier
    // callback of this pass still runs.
    const auto due = Where(_callbacks, [](const auto& entry) { return entry->CallbackTime <= Time::RealNow(); });
    for (const Shared<NakamaDelayedCallback>& entry : due) {
        if (!entry->Periodic) Remove(_callbacks, entry);
        if (entry->Callback) entry->Callback();
    }
}

}  // namespace zolvane

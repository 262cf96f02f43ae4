/*
 * Switches components on and off and ties sequences and delayed calls to them, leaving the hooks
 * that follow to Lifecycle.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/sequence_run.h"
#include "engine/tween/tween.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) == value || IsDestroyed()) return;
    object->ForgetDrawingNote();
    Lifecycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !life.dying && object && object->IsActiveInScene();
}

void Component::RemoveFromObject() {
    Lifecycle::Destroy(*this);
}

SequenceHandle Component::Run(Sequence sequence) {
    if (life.dying) return {};
    if (!object->IsActiveInScene()) {
        Log::Warning("A sequence was not started, as {} is inactive", object->Path());
        return {};
    }
    const auto run = detail::SequenceRun::Create(std::move(sequence), *this);
    // Handles of ended sequences are dropped here, so the list does not grow with every run.
    std::erase_if(life.sequences, [](const SequenceHandle& handle) { return !handle; });
    life.sequences.emplace_back(run);
    // The handle is stored before the first resume, so StopAllSequences reaches the sequence even
    // when called from its own first stretch.
    run->Resume();
    return SequenceHandle(run);
}

void Component::StopAllSequences() {
    // The list is emptied first, so the loop walks a list that nothing else can change.
    for (const SequenceHandle& sequence : std::exchange(life.sequences, {})) sequence.Stop();
}

Tween Component::After(float seconds, Action action) {
    return IsDestroyed() ? Tween() : Tween::After(this, seconds, std::move(action));
}

}  // namespace engine

/*
 * Applies a state by working out, for every listed item, whether any entry of the current state
 * lists it too. The outcome for an item is therefore the same whichever entry is visited last.
 */
#include "ui_ingame/widgets/generic_states_handler.h"

#include "ui_ingame/widgets/ui_animation.h"

namespace zolvane {

void GenericStatesHandler::Refresh(State currentState) {
    using Entry = SingleStateObjects;
    // An object listed under Available and Locked stays on for Available, even when the Locked
    // entry is visited second.
    const auto isOn = [&](auto list, const auto& element) {
        return Any(StateObjects,
                   [&](const Entry& entry) { return entry.state == currentState && Contains(entry.*list, element); });
    };

    std::vector<Ref<Text>> coloured;
    for (const Entry& entry : StateObjects) {
        for (const auto& shown : entry.EnabledObjects) shown->SetActive(isOn(&Entry::EnabledObjects, shown));
        for (const auto& motion : entry.ContinuousAnimations)
            motion->SetEnabled(isOn(&Entry::ContinuousAnimations, motion));
        for (const auto& other : entry.OtherBehaviours) other->SetEnabled(isOn(&Entry::OtherBehaviours, other));

        if (entry.state != currentState || !entry.textColor) continue;
        for (const Ref<Text>& text : entry.Texts) {
            // If several entries of the current state list the same text, the first one with a
            // colour wins.
            if (!Contains(coloured, text)) text->color = *entry.textColor;
            coloured.push_back(text);
        }
    }
}

}  // namespace zolvane

#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class UIAnimation;

/// Switches a widget between its looks. Whatever is listed under the current state is on, and whatever is listed only
/// under other states is off.
class GenericStatesHandler : public Component {
public:
    enum class State { Available, Locked, Maxed };

    struct SingleStateObjects {
        State state = State::Available;
        std::vector<Ref<Object>> EnabledObjects{};
        std::vector<Ref<UIAnimation>> ContinuousAnimations{};
        std::vector<Ref<Component>> OtherBehaviours{};
        /// These take `textColor`, when there is one.
        std::vector<Ref<Text>> Texts{};
        std::optional<Color> textColor{};
    };

    std::vector<SingleStateObjects> StateObjects;

    void Refresh(State currentState);
};

}  // namespace zolvane

#pragma once

#include "foundation/prelude.h"

#include "meta/quests/quest.h"

namespace zolvane {

/// A banner that slides in with a quest's description, swaps it for a word of praise, and slides out.
class PanelMissionCompleted : public Component {
public:
    Ref<Object> missionCompletedText;
    Ref<Text> missionText;

    /// Parks it beyond the right edge.
    void Init();
    void Show(Shared<Quest> mission);

private:
    Sequence Play(Shared<Quest> mission);
};

Ref<PanelMissionCompleted> BuildPanelMissionCompleted();

}  // namespace zolvane

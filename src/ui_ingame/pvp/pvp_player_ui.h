#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class CharacterSkinData;
class HeroPortrait;

/// One side of a PvP round: its hero, name and level and, once the round is over, how it did.
class PvpPlayerUI : public Component {
public:
    /// Before a round.
    void Refresh(Shared<CharacterSkinData> skin, const std::string& name, int level);
    /// After one.
    void Refresh(bool isPlayer, Shared<CharacterSkinData> skin, const std::string& name, int level, bool win,
                 int damageDone);
    void AnimateLoss(bool isPlayer);

    Ref<HeroPortrait> heroPortrait;
    std::vector<Ref<Text>> playerNameTexts;
    std::vector<Ref<Text>> levelTexts;
    // These three are optional.
    Ref<Object> winDock;
    Ref<Object> looseDock;
    Ref<Text> damageDoneText;
};

}  // namespace zolvane

#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class SpecialAttack;

/// Holds the special attacks of both sides, and lets them fire only while a wave runs.
class SpecialAttacksManager : public Component {
public:
    std::vector<Ref<SpecialAttack>> specialAttacksList;
    std::vector<Ref<SpecialAttack>> opponentSpecialAttacksList;

    void Init();
    void ReplaceOpponent();
    void OnWaveStart();
    void OnWaveOver();
};

}  // namespace zolvane

#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;
class EnemyIconUI;

/// One of a level's enemies: its picture, its name and how it fights.
class LevelEnemyRow : public Component {
public:
    Ref<EnemyIconUI> icon;
    Ref<Text> nameText;
    Ref<Text> gameplayText;

    void Setup(Ref<Enemy> enemy);
};

/// As wide as the room in a dialog.
Ref<LevelEnemyRow> BuildLevelEnemyRow();

}  // namespace zolvane

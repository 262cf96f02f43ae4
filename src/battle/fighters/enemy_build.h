#pragma once

#include "battle/fighters/fighter_types.h"
#include "foundation/prelude.h"

namespace zolvane {

/// What a kind of enemy is given to equip its template with parts of its own (Enemy::Equip), once the parts that every
/// enemy has are built. enemy_templates.cpp draws the whole tree.
class EnemyBuild {
public:
    EnemyBuild(EnemyType type, float scale, float size, Vec2 middle)
        : type(type), scale(scale), size(size), middle(middle) {}

    /// A sprite in the figure, at a point in world units from the feet.
    static Node Picture(std::string name, std::string_view sprite, float scale, Vec2 at, int order);
    static Node Effect(std::string name, Ref<Object> prefab, Vec2 at = {});
    /// An effect on the middle of the body. It waits inactive until it is first shown (Enemy::ShowEffect): most are
    /// never seen, and hundreds of enemies each carrying several cost a walk of the tree every frame.
    Node BodyEffect(std::string name, const std::string& effect) const;
    /// Keeps a template across scenes.
    static Ref<Object> Kept(const Node& prefab);

    const EnemyType type;
    /// Of its pictures.
    const float scale;
    /// Its height against the usual one.
    const float size;
    /// Where hits aim, in world units from the feet.
    const Vec2 middle;
    /// The figure, sorted as one: the body, and what covers it.
    const Node figure{"Figure"};
    /// In world units: the effects that last.
    const Node status{"Status"};
    /// In world units: its bar, its hit point, the effects that it leaves behind.
    const Node anchors{"Anchors"};
};

}  // namespace zolvane

#include <cstdint>

#include "battle/fighters/enemy.h"
#include "ui_ingame/bars/enemy_ui.h"

namespace zolvane {

namespace {

/// Asks for every line of cache that [first, last] touches.
void PrefetchSpan(const void* first, const void* last) {
    constexpr std::uintptr_t kLine = 64;
    const auto end = reinterpret_cast<std::uintptr_t>(last);
    for (auto line = reinterpret_cast<std::uintptr_t>(first) & ~(kLine - 1); line <= end; line += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

/// What a climb up the tree reads of a level: Object::Prefetch leaves out the link to the parent when it lies on the
/// line before the children.
void PrefetchLevel(const Object& level) {
    level.Prefetch();
    PrefetchSpan(&level, &level.Children());
}

}  // namespace

// Most of what an enemy's sequences resume to is a poison tick: the hit's feedback (the flash on its body), the life
// bar, and a number shown where hits land, which is found by a climb from there through the enemy's own objects. Each
// stage follows the references that the stage before it brought in, one link further.
void Enemy::PrefetchResume(int stage) const {
    if (stage > 4) return;
    const EnemyRefHolder* parts = stage > 1 ? refHolder.Get() : nullptr;
    const EnemyUI* bar = stage > 1 ? ui.Get() : nullptr;
    const Object* own = stage > 0 ? object.Get() : nullptr;
    switch (stage) {
        case 0:
            PrefetchSpan(&heroTarget, &freezeTimer);
            PrefetchSpan(&refHolder, &ui);
            PrefetchSpan(&ID, &currentBarrier);
            PrefetchSpan(&dotTicksRemaining, &freezeCount);
            object.Prefetch();
            break;
        case 1:
            refHolder.Prefetch();
            ui.Prefetch();
            if (own) PrefetchLevel(*own);
            break;
        case 2:
            if (parts) PrefetchSpan(&parts->spriteRenderer, &parts->targetForHit);
            if (bar) {
                __builtin_prefetch(bar);
                PrefetchSpan(&bar->fill, &bar->parentEnemy);
            }
            if (own && !own->Children().empty()) PrefetchSpan(&own->Children().front(), &own->Children().back());
            break;
        case 3:
            if (parts) {
                parts->spriteRenderer.Prefetch();
                parts->targetForHit.Prefetch();
            }
            if (bar) {
                bar->object.Prefetch();
                bar->fill.Prefetch();
                bar->fillWhite.Prefetch();
            }
            if (own) {
                for (const Ref<Object>& child : own->Children()) child.Prefetch();
            }
            break;
        case 4:
            if (parts) {
                if (const SpriteRenderer* body = parts->spriteRenderer.Get()) __builtin_prefetch(&body->flash);
                if (const Object* target = parts->targetForHit.Get()) PrefetchLevel(*target);
            }
            if (bar) {
                if (const Object* shown = bar->object.Get()) shown->Prefetch();
                for (const Image* image : {bar->fill.Get(), bar->fillWhite.Get()}) {
                    if (image) PrefetchSpan(image, &image->fillAmount);
                }
            }
            // The climb from where hits land passes through one of these.
            if (own) {
                for (const Ref<Object>& child : own->Children()) {
                    if (const Object* level = child.Get()) PrefetchLevel(*level);
                }
            }
            break;
    }
}

}  // namespace zolvane

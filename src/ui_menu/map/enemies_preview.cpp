/*
 * Picks a level's first enemies, splits them into a large and a small line, and places an icon for
 * each. The icons form a pool shared by both lines: a refresh switches them all off and sets
 * iconsInUse to 0, and TakeIcon hands them out again from the front. Punch relies on that count to
 * animate just the icons on view.
 */
#include "ui_menu/map/enemies_preview.h"

#include "battle/fighters/enemy.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "ui_ingame/bars/enemy_icon_ui.h"

namespace zolvane {

void EnemiesPreview::RefreshEnemiesPreview(const NewLevelData& level, int seed) {
    std::vector<Ref<Enemy>> large;
    std::vector<Ref<Enemy>> small;
    for (const Ref<Enemy>& enemy : EnemiesOf(level)) {
        // The limit covers both lines together, in the level's order. With a limit of 3, the list
        // tank, small, small, tank gives one large and two small, and the last tank is left out.
        if (Count(large) + Count(small) < maxPreviewEnemies) (IsPreviewTank(enemy) ? large : small).push_back(enemy);
    }

    for (const Ref<EnemyIconUI>& icon : previewIcons) icon->object->SetActive(false);
    iconsInUse = 0;
    // One generator serves both lines in turn, so the order of the two calls below is part of what
    // makes a seed give the same places again.
    RandomGenerator random(seed);
    PlacePreviewLine(large, tankEnemiesPreviewCont, random);
    PlacePreviewLine(small, smallEnemiesPreviewCont, random);
}

void EnemiesPreview::Punch() {
    constexpr char kPunchId[] = "ChangeLevelEnemiesScale";
    // Ends a punch still under way, so that the new one starts from the icons' resting scale.
    Tweens(kPunchId).Complete();
    for (int i = 0; i < iconsInUse; ++i) {
        Tween::PunchScale(previewIcons.at(i)->object, 0.2f, 0.4f, 0, 0).Eased(Ease::InOutBack).Id(kPunchId);
    }
}

std::vector<Ref<Enemy>> EnemiesPreview::EnemiesOf(const NewLevelData& level) const {
    return Where(level.GetEnemiesInLevel(),
                 [this](Ref<Enemy> enemy) { return showBossesInPreview || enemy->type != EnemyType::Boss; });
}

bool EnemiesPreview::IsPreviewTank(Ref<Enemy> enemy) const {
    return enemy->object->name.ends_with("Tank") ||
           (previewTankMinArea > 0 && EnemyIconUI::GetBodyArea(enemy) >= previewTankMinArea);
}

// The scale is worked out once, over the enemies of all levels, and kept; 0 means not yet known. A
// prefab 270 high and a tallest enemy of 3 units give 90. Changing showBossesInPreview afterwards
// does not change the kept scale.
float EnemiesPreview::GetPreviewUiPerWorldUnit() {
    if (fixedPreviewUiPerWorldUnit > 0) return fixedPreviewUiPerWorldUnit;
    if (previewUiPerWorldUnit > 0) return previewUiPerWorldUnit;
    float tallest = 0;
    for (const Shared<NewLevelData>& level : R::get->GS->levels) {
        for (const Ref<Enemy>& enemy : EnemiesOf(*level)) {
            tallest = std::max(tallest, EnemyIconUI::GetVisualSize(enemy).y);
        }
    }
    return previewUiPerWorldUnit = tallest > 0 ? enemyIconPrefab->object->Size().y / tallest : 1;
}

void EnemiesPreview::PlacePreviewLine(const std::vector<Ref<Enemy>>& line, Ref<Object> cont, RandomGenerator& random) {
    const auto count = static_cast<float>(line.size());
    std::vector<Ref<Object>> icons;
    for (int i = 0; i < Count(line); ++i) {
        // Centres the line on 0: a width of 350 and two enemies give -87.5 and 87.5, and a single
        // enemy stands at 0. An empty line never gets to this division.
        const float x = previewWidth / count * (static_cast<float>(i) - (count - 1) / 2);
        const float y = (i % 2 == 0 ? 0.5f : -0.5f) * previewStaggerY + previewRandomY * random.Range(-1.0f, 1.0f);
        icons.push_back(Node(TakeIcon(line.at(i), cont)).At(Anchor::Bottom, x, y).object);
    }
    // Lower is nearer.
    std::ranges::sort(icons, std::greater(), [](Ref<Object> icon) { return icon->AnchoredPosition().y; });
    // Each icon moves to the end in turn, so the lowest finishes last and is drawn over the
    // others.
    for (const Ref<Object>& icon : icons) icon->SetAsLastSibling();
}

Ref<Object> EnemiesPreview::TakeIcon(Ref<Enemy> enemy, Ref<Object> cont) {
    if (iconsInUse == Count(previewIcons)) previewIcons.push_back(Clone(enemyIconPrefab, cont));
    const Ref<EnemyIconUI> icon = previewIcons.at(iconsInUse++);
    // A reused icon may have stood in the other line before.
    icon->object->SetParent(cont);
    icon->object->SetActive(true);
    icon->object->name = Format("{0} ({1:F1})", enemy->object->name, EnemyIconUI::GetBodyArea(enemy));
    icon->Setup(enemy, GetPreviewUiPerWorldUnit());
    icon->ShowShadow(previewShadowOffsetY);
    return icon->object;
}

}  // namespace zolvane

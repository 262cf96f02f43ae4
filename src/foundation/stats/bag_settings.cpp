/*
 * Loads the bag skins, adds the templates that are built in code, and finds skins by id or by what
 * the player has equipped.
 */
#include "foundation/stats/bag_settings.h"

#include "foundation/content/content_builders.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/stats/character_data.h"

namespace zolvane {

Shared<BagSettings> BagSettings::Load() {
    const auto settings = LoadData<Shared<BagSettings>>("data/bag_skins");
    // The braces copy both lists, but their elements are shared pointers, so the prefabs still
    // reach the skins held by `settings`.
    for (const auto& skins : {settings->characterBaseBagSkins, settings->specialSkins}) {
        for (const Shared<BagSkinData>& skin : skins) skin->bagPrefab = BuildBagFrameTemplate(*skin);
    }
    settings->bags = {BuildBagTemplate()};
    settings->lootSlotPrefab = BuildSlotItemTemplate(1, 1);
    settings->lootSlot2x1Prefab = BuildSlotItemTemplate(2, 1);
    settings->lootSlot1x2Prefab = BuildSlotItemTemplate(1, 2);
    return settings;
}

Shared<BagSkinData> BagSettings::FindSkin(const std::string& ID) const {
    const auto matches = [&](const auto& skin) { return skin->ID == ID; };
    const Shared<BagSkinData> base = FindFirst(characterBaseBagSkins, matches);
    // The base skins are searched first, so they win if an id occurs in both lists.
    return base ? base : FindFirst(specialSkins, matches);
}

Shared<BagSkinData> BagSettings::GetEquippedBagSkin() const {
    // The first equipped skin in list order wins. Without one, the choice passes to the equipped
    // hero.
    const Shared<BagSkinData> chosen = FindFirst(specialSkins, [](const auto& skin) { return skin->IsEquipped(); });
    return chosen ? chosen : GameAssets::GS()->GetEquippedHero()->baseBagSkin;
}

}  // namespace zolvane

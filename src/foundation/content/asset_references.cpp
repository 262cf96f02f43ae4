/*
 * Turns ids in designer data into templates: an item by walking its upgrade chain, an enemy by the
 * name of its object.
 */
#include "foundation/content/asset_references.h"

#include "bag/items/item.h"
#include "battle/fighters/enemy.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/items_settings.h"

namespace zolvane {

void ReadJson(const JsonReader& in, Ref<Item>& item) {
    const auto id = in.As<std::string>();
    // The lookup drops trailing digits: an id like "Sword3" starts from "Sword" and follows
    // `upgrade` until the full id matches.
    for (item = GameAssets::Items()->GetItemByBaseItemID(TrimEnd(id, "0123456789")); item; item = item->upgrade) {
        if (item->ID == id) return;
    }
    in.Fail(fmt::format("there is no item \"{}\"", id));
}

void ReadJson(const JsonReader& in, Ref<Enemy>& enemy) {
    const auto id = in.As<std::string>();
    enemy = FindFirst(GameAssets::Enemies(), [&](const Ref<Enemy>& known) { return known->object->name == id; });
    if (!enemy) in.Fail(fmt::format("there is no enemy \"{}\"", id));
}

}  // namespace zolvane

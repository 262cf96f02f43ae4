#include "foundation/stats/stat_data.h"

#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/services/localization.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {

float StatData::GetSkillValue(int level) const {
    if (level == kCurrentLevel) level = GameAssets::Stats()->GetSkillLevel(type);
    return skillValue * static_cast<float>(level);
}

float StatData::GetCharacterTreePerkValue(int count) const {
    return static_cast<float>(count * GameAssets::Stats()->characterTreePerkStatBonus);
}

std::string StatData::GetName() const {
    // A bag that grows by found cells has no use for levels, so the stat then sizes the stock instead.
    const bool isStock =
        type == StatType::BackpackSlotOrMaxStock && RemoteConfigsLoader::BagExtensionConfig.usesExtendableBags;
    return Localization::GetTranslation(isStock ? "Stats.MaxStock" : fullName_key);
}

}  // namespace zolvane

#pragma once

#include <string>
#include <vector>

namespace zolvane::sound {

/// Sounds that are heard side by side, and so should be about as loud as each other.
struct Kind {
    std::string name;
    std::vector<std::string> sounds;
};

/// The enemy families, by the first part of their sounds' names.
inline const std::vector<std::string> kFamilies = {"blob", "plant", "bug", "bird", "critter", "ghost", "stone", "bone"};

/// Every effect, each in one kind.
inline std::vector<Kind> Kinds() {
    std::vector<Kind> kinds = {
        {"UI", {"ButtonClick", "ButtonBasic", "objets_on_pickup", "objets_on_place", "talent_draw"}},
        {"throws", {"armes_jet", "item_shot", "item_cannon", "item_bow", "item_magic"}},
        {"impacts",
         {"item_hit_blade", "item_hit_blunt", "item_explosion", "item_splash", "item_freeze", "item_zap", "item_eat",
          "item_coin", "bomber_explosion"}},
        {"hero", {"coups_recu", "coup_recu_shield", "coups_esquive", "objets_vie", "objets_defense"}},
        {"enemy hits", {}},
        {"crits", {}},
        {"deaths", {}},
        {"rewards",
         {"gain_coin", "gain_gem", "gain_item", "purchase", "talent_up", "reward", "chest_open", "lucky_chest",
          "merge_1", "merge_2", "lucky_armes", "win", "loose"}},
    };
    for (const std::string& family : kFamilies) {
        kinds[4].sounds.push_back(family + "_touche");
        kinds[5].sounds.push_back(family + "_critique");
        kinds[6].sounds.push_back(family + "_mort");
    }
    return kinds;
}

}  // namespace zolvane::sound

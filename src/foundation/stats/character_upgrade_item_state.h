#pragma once

namespace zolvane {

/// Where the player stands with a perk or a skill: out of reach, next to be bought or being raised, or bought.
enum class CharacterUpgradeItemState { Locked, Unlocked, Collected };

}  // namespace zolvane

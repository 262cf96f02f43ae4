#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Item;
class ItemSkinData;
class Quirk;

/// A named value, or else a sentence; translated.
struct StatLine {
    std::string name;
    std::string value;
    std::string sentence;
};

/// What an item does, in words and numbers.
struct ItemDescription {
    /// The number that the item is known by.
    StatLine main;
    std::vector<StatLine> lines;
    std::string cooldown;
    std::string targeting;
    /// A coin item pays once a wave where items are bought, and then has no cooldown to speak of.
    bool showsCooldown = true;
};

/// With the numbers that it has in that skin, which its actions keep afterwards.
ItemDescription DescribeItem(Ref<Item> item, Shared<ItemSkinData> skin);
std::string DescribeQuirk(const Quirk& quirk);

}  // namespace zolvane

#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The numbers are stored in saves, and the names are sent to analytics.
NAMED_ENUM(CurrencyType, Soft = 0, Ingame, Hard, SilverKey, GoldKey, HeadBlueprint, BodyBlueprint, JewelBlueprint,
           BookBlueprint, HeroToken, EventTicket, EventScore, EventTicketPermanent, GatchaCoin = 99, ShardHero1,
           ShardHero6, ShardHero7, ShardHero12, ShardHero13, ShardHero14, ShardHero15, ShardHero16, XP = 201);

NAMED_ENUM(CurrencyCategory, Blueprint, Key, Hard, Misc, Soft, Heroes);

constexpr bool IsBlueprint(CurrencyType type) {
    return type >= CurrencyType::HeadBlueprint && type <= CurrencyType::BookBlueprint;
}

constexpr bool IsHeroShard(CurrencyType type) {
    return type >= CurrencyType::ShardHero1 && type <= CurrencyType::ShardHero16;
}

/// A reward or a price.
struct CurrencyWithAmount {
    CurrencyType currency = CurrencyType::Soft;
    int amount = 0;

    bool operator==(const CurrencyWithAmount&) const = default;
    JSON_FIELDS(currency, amount);
};

}  // namespace zolvane

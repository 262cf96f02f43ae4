#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Where a gain or spend happened. Analytics knows these by name, so the spelling stays as it is.
NAMED_ENUM(PlacementTransaction, NotSpecified, Shop, ShopHard, ShopBundle, ShopHeroesBundle, ShopWelcomeBundle,
           ShopChapterBundle, ShopSoft, InGameShopUpgrade, InGameShopReroll, InGameExtraHard, Collection, SkillWheel,
           InGamePopup, InGame, Reroll, Revive, InGameOnKill, InGameLuckyChest, GameOver, HeroUnlock, HeroUpgrade,
           InGameUnlockItem, GearUpgrade, OldPlayerPopup, ShopDailyOffers, AddDailyQuest, QuestReward, QuestBarReward,
           DailyQuestBonus, UnlockBagSlotWithRV, RefreshDailyOffers, UnlockAcceleratedMode, BoosterAd, UnlockSkin,
           RefundCharacterProgression, HardInsteadOfEventTicket, EventReward, FreeEventTicket, BoughtEventTicket,
           PlayEvent, GainEventScore, HeroesSummonStart, heroesSummonReroll, HeroesSummonFinish, HeroesSummonBonus,
           HeroesAscend, CollectionsItem, CollectionsEnemy, ShopChest, ShopKeys, ShopTournamentTickets, ProgressTrackXP,
           PTXPForOldPlayers, ProgressTrack, Cheat, CollectionsAchievement, FastForwardOfferPopup,
           OldPlayersFeatureUnlock, ShopRobotBundle, PremiumSubscriptionDailyReward, PopupSpecialOffer,
           UnlockBagSlotWithHard, SkillWheelPrize, pvpInGameShop, pvpUpgradeLoot, WardrobePurchaseItemSkin,
           WardrobePurchaseCharacterSkin, PvpRankUp, ProgressiveAdOffer, BattleGainIngame);

}  // namespace zolvane

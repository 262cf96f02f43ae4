#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// What an event says beyond its name: `{{"Level", 3}, {"Type", "Daily"}}`.
using EventContext = OrderedMap<std::string, Json>;

NAMED_ENUM(AnalyticsProvider, QuorvanAnalytics, GameAnalytics, FirebaseAnalytics, Adjust);
NAMED_ENUM(TransactionType, In, Out);
NAMED_ENUM(ItemType, soft_currency, hard_currency, consumable, persistent);

struct GameStartedParameters {
    std::string level;
    EventContext eventContextProperties;
    JSON_FIELDS(level, eventContextProperties);
};

struct GameFinishedParameters {
    /// Milliseconds since the game's start was reported.
    int gameDuration = 0;
    std::string level;
    /// Whether it was won.
    bool status = false;
    float score = 0;
    EventContext eventContextProperties;
    JSON_FIELDS(gameDuration, level, status, score, eventContextProperties);
};

struct ItemTransactionInfo {
    std::string itemName;
    ItemType itemType = ItemType::soft_currency;
    JSON_FIELDS(itemName, itemType);
};

struct ItemTransactionParameters {
    ItemTransactionInfo item;
    /// Never negative: the direction is in `transactionType`.
    double nbUnits = 0;
    TransactionType transactionType = TransactionType::In;
    std::string level;
    /// After the transaction.
    std::optional<double> balance;
    std::string placement;
    EventContext eventContextProperties;
    JSON_FIELDS(item, nbUnits, transactionType, level, balance, placement, eventContextProperties);
};

}  // namespace zolvane

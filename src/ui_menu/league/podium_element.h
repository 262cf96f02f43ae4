#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class GenericCurrencyCartel;
class HeroPortrait;
struct FakePlayerInfo;

/// One of the league's first three, on their step.
class PodiumElement : public Component {
public:
    void SetUp(const FakePlayerInfo& info, const std::vector<CurrencyWithAmount>& rewards);

    Ref<HeroPortrait> heroPortrait;
    Ref<Text> playerNameText;
    Ref<Text> playerScoreText;
    std::vector<Ref<GenericCurrencyCartel>> currencyRewards;
};

}  // namespace zolvane

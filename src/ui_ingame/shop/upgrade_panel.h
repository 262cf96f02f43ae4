#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ShopUpgrade;

/// The card of one upgrade of a run. The shop's cards derive from it, and the run summary lists plain ones.
class UpgradePanel : public Component {
public:
    /// The bodies of a stat upgrade and of a special one.
    Ref<Object> contBase;
    Ref<Object> contSpecial;
    Ref<Text> title;
    Ref<Text> descBase;
    Ref<Text> descSpecial;
    Ref<Text> value;
    Ref<Image> icon;
    Ref<Object> arrow;
    /// The levels taken, and the places for them.
    std::vector<Ref<Image>> stars;
    std::vector<Ref<Image>> starsBack;

    virtual void Init(Shared<ShopUpgrade> upgrade);
    virtual void Show(bool isSummary);
    void Hide() { object->SetActive(false); }

protected:
    Shared<ShopUpgrade> _upgrade;

private:
    void SetupAsSpecial(bool isSummary);
    void SetupAsStat();
    void ShowStars();
};

inline constexpr Vec2 kUpgradePanelSize{344, 700};

/// A plain card of that size.
Ref<UpgradePanel> BuildUpgradePanel();
/// The same look for a subclass that is already on its object.
Node DressUpgradePanel(Ref<UpgradePanel> panel);

}  // namespace zolvane

/*
 * Builds the currency counters in two forms: a plain row, and a run's version on its own canvas
 * above the popups. Both make their panels through PanelOf, which hands each one to the bank's
 * ressourcePanels in the order listed. Both also add one inactive emitter, which the bank keeps as
 * currencyEmitterBase.
 */
#include "ui_ingame/bank/currency_emitter.h"
#include "ui_ingame/bank/currency_icon.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/bank/ressource_panel.h"
#include "ui_ingame/hud/hud_metrics.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

/// Above the popups, since they charge and pay.
constexpr int kRunCountersOrder = kPopupOrder + 50;

ParticleStyle FlyingIcons() {
    ParticleStyle style;
    style.lifetime = {0.7f, 1.15f};
    style.size = {76, 96};
    style.speed = {250, 900};
    style.drag = 3;
    style.rotation = {-25, 25};
    // Shares of the particle's size over its life: one of size 80 starts at 32, is full at 12% of
    // its life, holds that until 85% and ends at 60.
    style.sizeOverLife.points = {{0, 0.4f}, {0.12f, 1}, {0.85f, 1}, {1, 0.75f}};
    style.unscaledTime = true;
    return style;
}

Node Emitters(Ref<MenuBank> bank) {
    const Node emitter("Emitter");
    const Ref<CurrencyEmitter> base = emitter.Add<CurrencyEmitter>();
    base->emitter = emitter.Add<ParticleSystem>();
    base->emitter->style = FlyingIcons();
    // The emitter is handed over inactive; with this off, switching it on does not release icons
    // by itself.
    base->emitter->playOnEnable = false;
    base->emitter->onParticleArrived.Bind(base, &CurrencyEmitter::OnAnyParticle);
    base->emitter->onLastParticle.Bind(base, &CurrencyEmitter::OnLastParticle);

    // In BuildMenuBank the parent is a row, so this layer must stay out of its layout or it would
    // take a place beside the counters.
    const Node layer = Layer("FlyIns").IgnoreLayout();
    layer.Add<Canvas>(Canvas::Space::Overlay, kFlyInOrder);
    return layer.Holds({emitter.Inactive().As(bank->currencyEmitterBase)});
}

Node PanelOf(Ref<MenuBank> bank, CurrencyType type) {
    return Node(BuildRessourcePanel(type)).As(bank->ressourcePanels);
}

/// The run's counters also stand over the dimmed popups and the dark band of a match's opening, where an ink pill
/// alone is lost; a pale rim keeps them in sight there.
Node RunPanelOf(Ref<MenuBank> bank, CurrencyType type) {
    const Node panel = PanelOf(bank, type);
    const Node rim = Picture("Rim", "kit/pill_rim").Tint(kWhite.WithAlpha(0.35f)).Stretch({20, 0, 0, 0});
    panel.Holds({rim});
    // Holds adds the rim after the panel's existing children; index 1 moves it just over the first
    // of them and under the rest.
    rim.object->SetSiblingIndex(1);
    return panel;
}

}  // namespace

Ref<RessourcePanel> BuildRessourcePanel(CurrencyType type) {
    const Node root = Counter(EnumName(type), {});
    const auto panel = root.Add<RessourcePanel>();
    const auto icon = root.Add<CurrencyIcon>();
    panel->type = icon->type = type;
    // The "Icon" child serves twice, as the target of the flying icons and as the image of
    // CurrencyIcon. The sticker is built visible and stays so until RessourcePanel::Init hides it.
    root.As("Amount", panel->text)
        .As("Icon", panel->animAnchor)
        .As("Icon", icon->image)
        .Holds({
            Label("Multiplied", kSmall, "x2")
                .Width(80)
                .CenterAt(Anchor::BottomLeft, 70, 2)
                .Tint(kLeaf)
                .As(panel->multipliedSticker),
        });
    return panel;
}

Ref<MenuBank> BuildMenuBank() {
    const Node root = Row("MenuBank");
    const auto bank = root.Add<MenuBank>();
    root.Holds({PanelOf(bank, CurrencyType::Soft), PanelOf(bank, CurrencyType::Hard), Emitters(bank)});
    return bank;
}

Ref<MenuBank> BuildMenuBankGame() {
    const Node root = Layer("MenuBank");
    const Ref<MenuBank> bank = root.Add<MenuBankGame>();
    root.Add<Canvas>(Canvas::Space::Overlay, kRunCountersOrder);
    root.Holds({
        RunPanelOf(bank, CurrencyType::Ingame).CenterAt(Anchor::TopRight, hud::kCountersX, hud::kFirstRowY),
        RunPanelOf(bank, CurrencyType::Soft).CenterAt(Anchor::TopRight, hud::kCountersX, hud::kSecondRowY),
        RunPanelOf(bank, CurrencyType::Hard).CenterAt(Anchor::TopRight, hud::kCountersX, hud::kSecondRowY),
        Emitters(bank),
    });
    return bank;
}

}  // namespace zolvane

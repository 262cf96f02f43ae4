/*
 * Builds the shared hero widgets and the frame that turns a node into a hero sub-screen. Each
 * builder adds the component, stores the child nodes in its fields and returns it without hero
 * data, which arrives with a later Refresh. HeroSubScreen also makes the tab strip, so every
 * screen built with it has its own strip and tabs.
 */
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/start_item_displayer.h"
#include "ui_ingame/widgets/stat_cartel.h"
#include "ui_kit/kit.h"
#include "ui_menu/heroes/hero_widgets.h"

namespace zolvane {

using namespace kit;

namespace {

Node StripTab(Ref<HeroScrollMenu> strip, HeroButtonTab::HeroMenuEnum which, std::string_view icon) {
    // The enum's name goes into both the node name and the caption's key, so Skin gives TabSkin
    // and Hero.Tab.Skin. Renaming a value therefore needs a matching translation key.
    const Node root = Tappable(Node("Tab" + EnumName(which)).Size(280, 200)).Flexible();
    const auto tab = root.Add<HeroButtonTab>();
    tab->menuEnum = which;
    return root.As(strip->buttons)
        .OnClick(tab, &HeroButtonTab::OnClicked)
        .Holds({
            Inset("Well").Stretch(),
            Card("Current", Tone::Violet).Stretch().As(tab->highlighter),
            Icon("Icon", icon, 104).At(0, 30).As(tab->icon),
            Icon("Lock", "icons/lock", 64).At(50, 6).As(tab->lockBadge),
            Caption("Name", "Hero.Tab." + EnumName(which), kSmall).Band(Anchor::Bottom, 56, 18, 14),
            RedDot().As(tab->notif),
        });
}

}  // namespace

Ref<HeroShardsSlider> BuildHeroShardsSlider(float width, float height) {
    const Node root = Bar("Shards", Tone::Blue, width, height);
    const auto gauge = root.Add<HeroShardsSlider>();
    gauge->colorLocked = kMuted;
    // The fill image inside the bar is what Refresh colours and resizes; the green Full bar lies
    // over it once the price is met. Sizes follow the height: at 60 the icon is 69 wide and
    // centred 15 in, ending at 49.5, and the text begins at 48.
    root.As("Fill", gauge->ascendSlider)
        .Holds({
            Node("Full")
                .Stretch(8)
                .With<Image>([](Image& bar) { bar.sprite = Toned("bar_fill", Tone::Green); })
                .As(gauge->fullBar),
            Label("Amount", kSmall).Stretch({height * 0.8f, 0, 10, 2}).As(gauge->currencyAmount),
            Icon("Icon", {}, height * 1.15f).CenterAt(Anchor::Left, height * 0.25f).As(gauge->currencyIcon),
        });
    return gauge;
}

Ref<HeroInfosCartel> BuildHeroInfosCartel() {
    // The stage spans 40 to 490 and the 490 wide rows 515 to 1005, leaving 25 between them. The
    // skill tree adds this same height constant to find where its list begins.
    const Node root = Panel("HeroInfo").Size(1045, kHeroCartelHeight);
    // CritRate is only the first row's starting type, as Refresh replaces it with the hero's
    // stat1.
    const auto card = root.Add<HeroInfosCartel>();
    root.Holds({
        Inset("Stage")
            .Size(450, 550)
            .At(Anchor::Left, 40, 4)
            .Holds({
                Icon("Glow", "fx/glow", 440).Tint(kViolet),
                Node(BuildHeroPortrait(430)).At(0, -10).As(card->heroPortrait),
                Node(BuildStartItemDisplayer()).CenterAt(Anchor::BottomRight, -70, 80).As(card->startingItemDisplayer),
            }),
        Column("Facts", 6)
            .At(Anchor::Right, -40, 8)
            .Holds({
                Label("Name", kTitle).Width(490).As(card->nameText),
                Label("Level", kBody).Width(490).Tint(kGold).As(card->levelText),
                Node(BuildStatCartel(StatType::CritRate, StatComputingType::Character, 490)).As(card->statCartel1),
                Node(BuildStatCartel(StatType::Damage, StatComputingType::CharacterTreePerks, 490))
                    .As(card->statCartelDamage),
                Node(BuildStatCartel(StatType::MaxHealth, StatComputingType::CharacterTreePerks, 490))
                    .As(card->statCartelMaxHealth),
            }),
    });
    return card;
}

Ref<PassiveDescBox> BuildPassiveDescBox(std::string name) {
    const Node root = Inset(std::move(name)).Size(960, 280);
    const auto box = root.Add<PassiveDescBox>();
    box->DisabledTextColor = kMuted;
    // The icon ends at 30 + 170 = 200, so the text inset of 225 leaves 25 between them.
    root.Holds({
        Icon("Icon", {}, 170).At(Anchor::Left, 30).As(box->icon),
        Label("Text", kBody).Stretch({225, 20, 30, 20}).Align(Anchor::Left).As(box->text),
    });
    return box;
}

Ref<AscendLevelHandler> BuildAscendLevelHandler() {
    const Node root = Node("Ascension").Size(680, 130);
    const auto badge = root.Add<AscendLevelHandler>();
    const Node plate = Card("Plate", Tone::Green).Stretch().As(badge->background);
    root.Holds({plate, Label("Label", kHeading).Stretch({150, 8, 150, 20}).As(badge->levelText)});
    // Each pass adds one background and one star layer, which keeps both lists equally long and in
    // level order: level 1 is green and level 4 gold. A fifth level's look needs a tone added
    // here.
    for (const Tone tone : {Tone::Green, Tone::Blue, Tone::Violet, Tone::Gold}) {
        badge->backgroundIcons.push_back(Toned("card", tone));
        // The size rests on the tone's numeric value, growing by 16 for each step, so reordering
        // the Tone enum would change the stars.
        const float side = 70 + 16 * static_cast<float>(tone);
        root.Holds({Layer("Stars")
                        .As(badge->fxs)
                        .Holds({
                            Icon("Left", "icons/star", side).CenterAt(Anchor::Left, 76, 6),
                            Icon("Right", "icons/star", side).CenterAt(Anchor::Right, -76, 6),
                        })});
    }
    return badge;
}

Node HeroSubScreen(const Node& root, Ref<HeroScrollMenu>& strip) {
    using enum HeroButtonTab::HeroMenuEnum;
    const Node bar =
        Backdrop("Strip", kPanel, kPanelDark).Band(Anchor::Bottom, kHeroStripHeight).Row(12, {kGap, 0}).PointerTarget();
    // The strip must be stored before the tabs are built below, because StripTab adds each one to
    // its buttons.
    strip = bar.Add<HeroScrollMenu>();
    // The backdrop takes the pointer so that taps on empty space stop at this screen. Back gets no
    // handler here; the caller looks it up as Strip/Back and binds its own Hide.
    return root.Stretch().Inactive().Holds({
        Backdrop("Backdrop", kBlue, kPanelDark).PointerTarget(),
        bar.Holds({
            IconButton("Back", Tone::Red, "icons/back", 150),
            StripTab(strip, Character, "icons/tab_heroes"),
            StripTab(strip, SkillTree, "icons/tab_skills"),
            StripTab(strip, Skin, "icons/hanger"),
        }),
    });
}

}  // namespace zolvane

#include "ui_ingame/pvp/pvp_matchmaking_ui.h"

#include "foundation/sorting_layers.h"
#include "ui_ingame/pvp/pvp_layout_parts.h"
#include "ui_ingame/pvp/pvp_matchmaking_bags.h"
#include "ui_ingame/pvp/pvp_player_ui.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_kit/kit.h"

namespace zolvane {

// The banner is on the canvas and the bags are in the world, but they make one picture: the bot above a slanting line,
// the player below it, each beside their bag.

using namespace kit;

namespace {

constexpr float kSlant = 8;
/// The line runs below the screen's centre, so that the stat cards, which come down to rest over the player's bag,
/// stay on the bot's side and clear of both pictures.
constexpr float kLineDrop = 380;
/// From the screen's centre to a hero or a bag, in pixels, the bot's side first and the player's second.
constexpr Vec2 kHeroPlace[] = {{320, 350}, {-320, -800}};
constexpr Vec2 kBagPlace[] = {{-220, 360}, {220, -800}};
/// The height of the shop's view, which the bags start in.
constexpr float kViewHeight = -3;

/// `side` is 1 for the bot and -1 for the player.
Node Contender(std::string name, float side, Ref<PvpPlayerUI>& field) {
    const Vec2 place = kHeroPlace[side > 0 ? 0 : 1];
    const Node root = Node(std::move(name)).Size(440, 640).At(place.x, place.y);
    const auto player = field = root.Add<PvpPlayerUI>();
    return SlidingIn(root, 600 * side)
        .Holds({
            Icon("Shadow", "fx/shadow", 340).At(0, -105).Tint(kInk.WithAlpha(0.4f)),
            Node(BuildHeroPortrait(430)).At(0, 105).Scale(-side, 1).As(player->heroPortrait),
            Label("Name", kHeading).Width(420).At(0, -200).As(player->playerNameTexts),
            Label("Level").Width(420).At(0, -275).Tint(kGold).As(player->levelTexts),
        });
}

Node Half(std::string name, float side, Color color) {
    constexpr Vec2 kSize{9, 7};
    return WorldSprite(std::move(name), "kit/rounded")
        .At(0, side * kSize.y / 2)
        .Sorted(layers::kDrag, 0)
        .Edit<SpriteRenderer>([&](SpriteRenderer& half) {
            half.size = kSize;
            (side > 0 ? half.gradientBottom : half.gradientTop) = color;
            (side > 0 ? half.gradientTop : half.gradientBottom) = kInk;
        });
}

Node BagPlace(std::string name, float side) {
    const Vec2 place = kBagPlace[side > 0 ? 0 : 1] / kPixelsPerUnit;
    return Node(std::move(name)).At(place.x, place.y);
}

}  // namespace

Ref<PvpMatchmakingUI> BuildPvpMatchmakingUI() {
    const Node root = Layer("PvpMatchmaking").PointerTarget().Inactive();
    const auto banner = root.Add<PvpMatchmakingUI>();
    root.Holds({
        Node("Line")
            .Size(1600, 44)
            .At(0, -kLineDrop)
            .Rotate(kSlant)
            .Holds({
                Backdrop("Edge", kInk),
                Backdrop("Core", kGold).Stretch({0, 10}),
            }),
        Contender("Opponent", 1, banner->opponentUI),
        Contender("Player", -1, banner->playerUI),
        PoppingIn(Node("Versus").Size(260).At(0, -kLineDrop), 0.35f, 0.2f)
            .Holds({Icon("Swords", "icons/swords", 260), Caption("Label", "Pvp.Versus", kHuge).Width(300).Tint(kGold)}),
        Node("Top")
            .Band(Anchor::Top, 300)
            .Holds({
                Backdrop("Back", kInk),
                Ribbon("Round", {}, Tone::Gold, 700).At(0, -90).As(banner->matchText),
            }),
    });
    return banner;
}

Ref<PvpMatchmakingBags> BuildPvpMatchmakingBags() {
    const Node root = Node("PvpMatchmakingBags").Inactive();
    const auto bags = root.Add<PvpMatchmakingBags>();
    root.Holds({
        Node("View")
            .At(0, kViewHeight)
            .Holds({
                Node("Halves")
                    .At(0, -kLineDrop / kPixelsPerUnit)
                    .Rotate(kSlant)
                    .Holds({
                        Half("Opponent", 1, kCherry).As(bags->referenceLayer),
                        Half("Player", -1, kBlue),
                    }),
                BagPlace("OpponentBag", 1).As(bags->opponentBagParent),
                BagPlace("PlayerBag", -1).As(bags->playerBagParent),
            }),
    });
    return bags;
}

}  // namespace zolvane

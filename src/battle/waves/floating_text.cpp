#include "battle/waves/floating_text.h"

#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/sorting_layers.h"
#include "ui_kit/theme.h"

namespace zolvane {

namespace {

constexpr float kShowTime = 0.8f;

/// Frame times add up a hair short of round figures; a strand that is that close to its end has ended.
constexpr float kTimeTolerance = 1e-5f;

/// One part of the animation: it plays from `start` for `seconds`, eased.
struct Strand {
    float start;
    float seconds;
    Ease ease;

    constexpr float End() const { return start + seconds; }
    bool StartedBy(float time) const { return time >= start; }
    bool OverBy(float time) const { return StartedBy(time) && time - start + kTimeTolerance >= seconds; }
    /// The eased share of it that has been played by `time`, once it has started.
    float Done(float time) const { return OverBy(time) ? 1 : Evaluate(ease, Clamp01((time - start) / seconds)); }
};

/// The text fades in, grows past its size, rises and drifts, settles to its size, and fades out.
constexpr Strand kFadeIn{0, 0.1f, Ease::OutQuad};
constexpr Strand kPopUp{0, 0.2f, Ease::OutBack};
constexpr Strand kRise{0, 0.4f, Ease::OutCubic};
constexpr Strand kSettle{0.2f, 0.2f, Ease::InOutQuad};
constexpr Strand kFadeOut{0.7f, 0.1f, Ease::InQuad};
constexpr float kAnimationTime = std::max({kFadeIn.End(), kPopUp.End(), kRise.End(), kSettle.End(), kFadeOut.End()});
/// How far past its size the text grows at first.
constexpr float kPop = 1.3f;

template <class T>
T Between(T from, T to, float done) {
    return done == 1 ? to : from + (to - from) * done;
}

/// Numbers from hits close together land close together. Each is drawn over those shown before it, and its edge covers
/// what of them lies behind it.
constexpr int kFirstOrder = 100;
/// Once in that many showings the count starts again, and one text may be drawn under the few before it.
constexpr int kOrders = 1 << 20;
int shownTexts = 0;
/// The ink of two numbers that touch runs together, and their digits read as one long number ("15" and "6" as "156"):
/// the light rim round the newer one keeps a line between them. The rim takes the place of a drop shadow, and ink and
/// rim together reach about as far as a heavier ink alone did, so that a number hides no more of those behind it.
constexpr TextEdge kEdge{.color = kit::kInk, .outline = 0.19f, .rim = 0.08f, .rimColor = kWhite};
/// Ordinary hits take these in turn: two numbers side by side at one height then differ in colour as well.
constexpr Color kNormalColors[] = {Color::Hex(0xffffff), Color::Hex(0xe2d8ff)};

Node Style(std::string name, std::uint32_t color, float fontSize = 54) {
    return Node(std::move(name)).Size(700, 120).Inactive().With<Text>([&](Text& text) {
        text.SetEnabled(false);
        text.color = Color::Hex(color);
        text.fontSize = fontSize;
        text.wrap = false;
        text.edge = kEdge;
    });
}

}  // namespace

void FloatingText::Hide() {
    // The handle goes with the flight, so that showing it again need not look up the ended tween to kill it.
    std::exchange(animation, {}).Kill();
    object->SetActive(false);
    // Only the text in use is ever enabled, as Show disables the one that it replaces: the others are not looked at
    // while a crowded frame puts hundreds of texts back. The one in use stays active under the sleeping root, where
    // nothing sees it, so that the next showing of its kind need not wake it again.
    if (currentText) currentText->SetEnabled(false);
}

Ref<Text> FloatingText::TextFor(FloatingTextType type) const {
    switch (type) {
        case FloatingTextType::Normal: return textNormal;
        case FloatingTextType::Crit:
        case FloatingTextType::Max: return textCrit;
        case FloatingTextType::Bad: return textBad;
        case FloatingTextType::Luck: return textLuck;
        case FloatingTextType::Snipe: return textSnipe;
        case FloatingTextType::Dot: return textDot;
        case FloatingTextType::Free: return textFree;
        case FloatingTextType::Boosted: return textBoosted;
    }
    return currentText;
}

void FloatingText::Show(Vec3 position, std::string value, FloatingTextType type) {
    const bool isLuck = type == FloatingTextType::Luck;
    const float size = isLuck || type == FloatingTextType::Crit ? 1.3f : 1;
    const Vec3 start = position + Vec3(0, 0.25f, 0);
    const float rise = Random::Range(0.0f, 0.28f) + 0.08f;
    const float drift = Random::Range(-0.17f, 0.17f);

    const Ref<Text> previous = std::exchange(currentText, TextFor(type));
    // Written while out of sight: a text changed in sight is listed for the next layout pass, which has nothing to
    // arrange here (no groups, no fitters) and cost a good part of a crowded battle's frame for hundreds of texts.
    currentText->SetText(isLuck ? "<sprite=0> " + value + "!" : std::move(value));
    // Only the text in use hangs in the tree while shown; hundreds of texts may be up at once in a crowded battle.
    if (previous && previous != currentText) {
        previous->object->SetActive(false);
        previous->SetEnabled(false);
    }
    currentText->object->SetActive(true);
    if (type == FloatingTextType::Normal) currentText->color = kNormalColors[shownTexts % 2];
    canvas->sorting.order = kFirstOrder + shownTexts;
    shownTexts = (shownTexts + 1) % kOrders;
    object->SetActive(true);
    object->SetPosition(start);
    object->SetLocalScale(0);
    currentText->SetEnabled(true);
    currentText->SetAlpha(0);

    Animate(start + Vec3(drift, rise, 0), size);
    After(kShowTime, [this] { run::Battle()->AddFloatingTextBackToPool(this); }).Unscaled();
}

void FloatingText::Animate(Vec3 destination, float size) {
    // One tween plays every strand: hundreds of texts may be up at once, and a tween for each strand cost more than
    // the rest of the text. Each strand starts from the value that it finds, and is left alone once it has ended.
    // What the strands need is kept here, so that the call holds only `this`, which needs no allocation. The text
    // rises in the space of the battle that holds it, which does not move: placing it there each frame is a copy,
    // where a place in the world is worked back through every level above.
    // A flight still under way is ended first, as its tween would go on playing the new one by its own clock.
    animation.Kill();
    const Ref<Object> parent = object->Parent();
    flight = {.origin = object->LocalPosition(),
              .destination = parent ? parent->ToLocal(destination) : destination,
              .popped = Vec3(kPop * size),
              .settled = Vec3(size),
              .shown = -1};
    animation =
        Tween::Value(this, 0, 1, kAnimationTime, [this](float progress) { Play(progress); }).Eased(Ease::Linear);
}

void FloatingText::Play(float progress) {
    const float time = progress * kAnimationTime;
    const auto runs = [&](const Strand& strand) { return strand.StartedBy(time) && !strand.OverBy(flight.shown); };
    if (runs(kFadeIn)) currentText->SetAlpha(Between(0.0f, 1.0f, kFadeIn.Done(time)));
    if (runs(kPopUp)) object->SetLocalScale(Between(Vec3(0), flight.popped, kPopUp.Done(time)));
    if (runs(kRise)) object->SetLocalPosition(Between(flight.origin, flight.destination, kRise.Done(time)));
    if (runs(kSettle)) object->SetLocalScale(Between(flight.popped, flight.settled, kSettle.Done(time)));
    if (runs(kFadeOut)) currentText->SetAlpha(Between(1.0f, 0.0f, kFadeOut.Done(time)));
    flight.shown = time;
}

Ref<FloatingText> BuildFloatingText() {
    Text::RegisterInlineSprite("0", "stats/luck");
    // Made hidden, as Init would leave it: the pool grows by hundreds in a crowded battle, and waking each new text
    // only to put it to sleep again was a good part of its cost.
    const Node root("FloatingText");
    root.Inactive();
    const auto text = root.Add<FloatingText>();
    root.Holds({WorldCanvas("Canvas")
                    .Sorted(layers::kDrag, kFirstOrder)
                    .As(text->canvas)
                    .Holds({
                        Style("Normal", 0xffffff).As(text->textNormal),
                        Style("Crit", 0xffc531).As(text->textCrit),
                        Style("Bad", 0xff5a6a).As(text->textBad),
                        Style("Luck", 0x8af26a, 46).As(text->textLuck),
                        Style("Snipe", 0xff9a3d, 68).As(text->textSnipe),
                        Style("Dot", 0xb6f25a, 42).As(text->textDot),
                        Style("Free", 0x8af26a).As(text->textFree),
                        Style("Boosted", 0x8fd8ff, 60).As(text->textBoosted),
                    })});
    return text;
}

}  // namespace zolvane

/*
 * Builds the stock parts of the UI as small functions that create a node, shape it through chained
 * calls and return it, so that larger parts are made from smaller ones. Shape underlies the
 * pictures, Label the texts, and Tappable with DressButton the buttons. As stores a new child in a
 * field of a component, which is why that component is added before the child is made. Children
 * that code looks up by name, such as "Content" and "Title", must keep these names.
 */
#include "ui_kit/kit.h"

#include <glm/common.hpp>

#include "foundation/services/translator.h"
#include "ui_kit/buttons.h"
#include "ui_kit/popup_base.h"

namespace zolvane::kit {
namespace {

// Height of a label's line per unit of font size: a size of 40 gives 58.
constexpr float kLineHeight = 1.45f;
/// The darker lip along a button's lower edge, which its content stays above.
constexpr float kButtonLip = 16;
constexpr float kButtonSide = 30;
constexpr float kBarBorder = 8;

/// Turns its object for ever.
class Spinner : public Component {
    void Update() override {
        constexpr float kDegreesPerSecond = -14;
        // Real time keeps the turn going whatever the game's time scale. At 14 degrees a second a
        // full turn takes about 26 seconds.
        const float angle = object->LocalRotation().z + kDegreesPerSecond * Time::RealDelta();
        // Wrapping at 360 keeps the angle small, so it does not lose float precision as time goes
        // by.
        object->SetLocalRotation({0, 0, std::fmod(angle, 360.0f)});
    }
};

Node Shape(std::string name, Sprite sprite) {
    const Node node(std::move(name));
    node.Add<Image>()->sprite = sprite;
    // Without a sprite there is no size to take over, so a plain shape starts as a square of
    // kTouchSize until the caller resizes it.
    return sprite ? node.Size(sprite.Size().x, sprite.Size().y) : node.Size(kTouchSize);
}

Node Translated(const Node& label, std::string key) {
    // An empty key adds no Translator, which leaves the text to be set by code.
    if (!key.empty()) label.Add<Translator>(std::move(key));
    return label;
}

/// Scales a row or column down while what it holds is larger than its rectangle.
class Shrinker : public Component {
    void LateUpdate() override {
        // Pending layout is settled first, so that the sizes read below belong to this frame.
        Layouts::Flush();
        // The floor of 1 avoids a division by zero when the row is empty. Content 400 wide in a
        // rectangle 300 wide gives 0.75; content that fits gives 1 or more, which Clamp01 holds at
        // full size.
        const Vec2 share = object->Size() / glm::max(object->Get<LinearLayout>()->ContentSize(), Vec2(1));
        object->SetLocalScale(Clamp01(std::min(share.x, share.y)));
    }
};

Node BarFill(Tone tone) {
    return Shape("Fill", Toned("bar_fill", tone));
}

Node Track() {
    return Shape("Track", Sprite("kit/bar_track")).Stretch();
}

}  // namespace

Sprite Toned(std::string_view picture, Tone tone) {
    // The "disc" picture in Tone::Red becomes "kit/disc@red", so a sprite of that name has to
    // exist for each pair in use.
    return Sprite("kit/" + std::string(picture) + "@" + ToLower(EnumName(tone)));
}

Node Layer(std::string name) {
    return Node(std::move(name)).Stretch();
}
Node Row(std::string name, float spacing) {
    return Node(std::move(name)).Row(spacing).FitWidth().FitHeight();
}
Node Column(std::string name, float spacing) {
    return Node(std::move(name)).Column(spacing).FitWidth().FitHeight();
}
Node Spacer(float size) {
    return Node("Spacer").Size(size);
}

// The node must have a LinearLayout, since Shrinker reads its content size every frame.
Node ShrinkToFit(const Node& rowOrColumn) {
    return rowOrColumn.With<Shrinker>();
}

Node Picture(std::string name, std::string_view sprite) {
    return Shape(std::move(name), Sprite(sprite));
}
Node Icon(std::string name, std::string_view sprite, float side) {
    return Picture(std::move(name), sprite).Size(side);
}
Node Backdrop(std::string name, Color color) {
    return Shape(std::move(name), {}).Stretch().Tint(color);
}

Node Backdrop(std::string name, Color top, Color bottom) {
    return Backdrop(std::move(name), kWhite).Edit<Image>([&](Image& image) {
        image.gradientTop = top;
        image.gradientBottom = bottom;
    });
}

Node Dimmer(std::string name, float alpha) {
    // As a pointer target it takes the presses that would otherwise reach what lies behind it.
    return Backdrop(std::move(name), kNight.WithAlpha(alpha)).PointerTarget();
}
Node Rays(float side, Color color) {
    // Left out of the parent's layout, so the large turning picture does not push its neighbours
    // aside.
    return Icon("Rays", "fx/rays", side).Tint(color).With<Spinner>().IgnoreLayout();
}

Node Figure(std::string name, std::string_view sprite, float scale) {
    // The node has no size of its own, so the figure is sized by scale alone. An empty sprite name
    // leaves the rig without a picture, for the caller to set.
    return Node(std::move(name)).Size(0).Scale(scale).With<Rig>([&](Rig& rig) {
        rig.space = Rig::Space::Canvas;
        if (!sprite.empty()) rig.SetPicture(Sprite(sprite));
    });
}

Node IconFlight(std::string name) {
    const Node flight = Node(std::move(name)).Size(0);
    // A canvas of its own gives the flying icons their own sorting order, apart from that of the
    // parent.
    flight.Add<Canvas>(Canvas::Space::Overlay, kFlyInOrder);
    return flight.With<ParticleSystem>([](ParticleSystem& particles) {
        // Nothing flies until code starts the particles.
        particles.playOnEnable = false;
        // An icon lives 0.7 to 1 second, keeps its size of 110 for the first 60% of that and then
        // shrinks to 55. Unscaled time lets it fly on while the game is paused.
        particles.style = {.lifetime = {0.7f, 1},
                           .size = {110, 110},
                           .speed = {300, 700},
                           .drag = 2,
                           .sizeOverLife = {{{0, 1}, {0.6f, 1}, {1, 0.5f}}},
                           .unscaledTime = true};
    });
}

Node Panel(std::string name) {
    return Picture(std::move(name), "kit/panel");
}
Node Inset(std::string name) {
    return Picture(std::move(name), "kit/inset");
}
Node Paper(std::string name) {
    return Picture(std::move(name), "kit/paper");
}
Node Card(std::string name, Tone tone) {
    return Shape(std::move(name), Toned("card", tone));
}
Node Rounded(std::string name, Color color) {
    return Picture(std::move(name), "kit/rounded").Tint(color);
}
Node Pill(std::string name, Color color) {
    return Picture(std::move(name), "kit/pill").Tint(color);
}
Node Outline(std::string name, Color color) {
    return Picture(std::move(name), "kit/outline").Tint(color);
}

Node Label(std::string name, const TextStyle& style, std::string text) {
    // The width of 600 and the height of one line are just a start; callers replace them with
    // Width, Stretch or FitWidth.
    return Node(std::move(name)).Size(600, std::round(style.size * kLineHeight)).With<Text>([&](Text& label) {
        // The smallest size allowed is 80% of the style's size or of kSmallestText, whichever is
        // less: a style of 20 that lies below kSmallestText may shrink to 16.
        label.fontSize = style.size;
        // A long translation may go a little under the smallest size rather than be cut.
        label.minFontSize = std::min(style.size, kSmallestText) * 0.8f;
        label.color = style.color;
        label.edge = style.edge;
        label.SetText(std::move(text));
    });
}

Node Caption(std::string name, std::string key, const TextStyle& style) {
    return Translated(Label(std::move(name), style), std::move(key));
}

Node Paragraph(std::string name, std::string key, float width, const TextStyle& style) {
    // The width is fixed and the height follows the text, so a longer translation makes the
    // paragraph taller.
    return Caption(std::move(name), std::move(key), style).Width(width).FitHeight();
}

Node Ribbon(std::string name, std::string key, Tone tone, float width) {
    // The label's inset is 18 at the top and 46 at the bottom, which centres it 14 above the
    // middle of the ribbon.
    return Shape(std::move(name), Toned("ribbon", tone))
        .Width(width)
        .Holds({
            Caption("Label", std::move(key), kHeading).Stretch({90, 18, 90, 46}),
        });
}

Node Tappable(const Node& node) {
    // A ButtonBase that the caller added beforehand is kept, along with its own feedback;
    // otherwise a ButtonCool is added.
    const Ref<ButtonBase> existing = node.object->Get<ButtonBase>();
    const Ref<ButtonBase> look = existing ? existing : Ref<ButtonBase>(node.Add<ButtonCool>());
    // Assigned here because the look may have woken before the Button existed, when OnWake could
    // not find it.
    look->button = node.PointerTarget().Add<Button>();
    // ClickFeedback is virtual, so a subclass's override is what runs on a press.
    look->button->onClick.Bind(look, &ButtonBase::ClickFeedback);
    return node;
}

Node DressButton(const Node& node, Tone tone) {
    const Ref<ButtonCool> look = Tappable(node).Get<ButtonCool>();
    // The content is a sibling of the two faces, not a child, so it stays when ShowEnabled swaps
    // them. The enabled face is stored twice: as enabledCont for that swap, and its Shine in
    // shines for SetShiny. The shine starts off, and the content's lower inset of 18 keeps it
    // above the lip.
    return node.Size(kButtonWidth, kButtonHeight)
        .Holds({
            Shape("Face", Toned("button", tone))
                .Stretch()
                .With<Shine>([](Shine& shine) { shine.SetEnabled(false); })
                .As(look->enabledCont)
                .As(look->shines),
            Shape("DisabledFace", Toned("button", Tone::Gray)).Stretch().Inactive().As(look->disabledCont),
            ShrinkToFit(Node("Content").Stretch({kButtonSide, 12, kButtonSide, kButtonLip + 2}).Row(14)),
        });
}

Node BlankButton(std::string name, Tone tone) {
    return DressButton(Node(std::move(name)), tone);
}

Node TextButton(std::string name, Tone tone, std::string key, std::string_view icon) {
    const Node button = BlankButton(std::move(name), tone);
    const Node content = button.object->Find("Content");
    // The icon is added before the label, so it comes first in the content's row.
    if (!icon.empty()) content.Holds({Icon("Icon", icon, 84)});
    // Being the first entry in texts, this label is the one that ButtonBase::SetText changes by
    // default. A label too wide for the button shrinks together with the icon, through the
    // content's Shrinker.
    content.Holds({Caption("Label", std::move(key), kHeading).FitWidth().As(button.Get<ButtonCool>()->texts)});
    return button;
}

Node IconButton(std::string name, Tone tone, std::string_view icon, float side) {
    const Node button = BlankButton(std::move(name), tone).Size(side);
    // The side insets are dropped, since 30 on each side would take too much of a small button. At
    // a side of 120 the icon is round(74.4) = 74 wide.
    button.Inner("Content").Stretch({0, 6, 0, kButtonLip}).Holds({Icon("Icon", icon, std::round(side * 0.62f))});
    return button;
}

Node QuietButton(std::string name, std::string key) {
    // It has no faces to swap, so ShowEnabled changes just whether it can be pressed.
    const Node button = Tappable(Node(std::move(name)).Size(kButtonWidth, kTouchSize));
    return button.Holds({Caption("Label", std::move(key)).Stretch().Tint(kMuted).As(button.Get<ButtonCool>()->texts)});
}

Node CloseCross() {
    // Ignoring the layout lets the cross sit at the corner of a dialog's column without taking a
    // place in it.
    return IconButton("Close", Tone::Red, "icons/close").CenterAt(Anchor::TopRight, -30, -30).IgnoreLayout();
}

Node Price(std::string name, std::string_view icon, const TextStyle& style) {
    // The icon follows the font size: 40 gives 54. The amount starts empty, and its label widens
    // with the text.
    return Row(std::move(name), 10)
        .Holds({Icon("Icon", icon, std::round(style.size * 1.35f)), Label("Amount", style).FitWidth()});
}

Node Counter(std::string name, std::string_view icon, float width) {
    // The icon is 92 wide and centred 38 from the left, so it spans -8 to 84: it sticks out past
    // the left edge, and by 8 above and below the height of 76. The amount starts at 88, just
    // clear of it.
    return Node(std::move(name))
        .Size(width, 76)
        .Holds({
            Pill("Back").Stretch({20, 0, 0, 0}),
            Icon("Icon", icon, 92).CenterAt(Anchor::Left, 38),
            Label("Amount").Stretch({88, 0, 20, 0}),
        });
}

Node Countdown(std::string name, float width) {
    return Counter(std::move(name), "icons/clock", width);
}

Node Bar(std::string name, Tone tone, float width, float height) {
    // Progress is shown by filling the picture rightwards, whereas Gauge hands its fill to a
    // Slider.
    return Node(std::move(name))
        .Size(width, height)
        .Holds({Track(), BarFill(tone).Stretch(kBarBorder).Filled(Fill::Rightwards)});
}

Node Gauge(std::string name, Tone tone, float width, float height) {
    const Node gauge(std::move(name));
    const Ref<Slider> slider = gauge.Add<Slider>();
    // The "Room" node keeps the fill inside the track's border, so even a full gauge leaves the
    // border visible.
    gauge.Size(width, height)
        .Holds({Track(), Node("Room").Stretch(kBarBorder).Holds({BarFill(tone).Stretch().As(slider->fill)})});
    // The slider only displays a value, so the player must not be able to drag it.
    slider->interactable = false;
    slider->SetValueSilently(0);
    return gauge;
}

Node Badge(std::string name, Tone tone, float side) {
    return Shape(std::move(name), Toned("disc", tone)).Size(side).Holds({Label("Label").Stretch({12, 0, 12, 4})});
}

Node RedDot(std::string name) {
    // The centre lies 14 inside the corner on both axes, so a dot of 52 sticks out by 26 - 14 =
    // 12. A caller that resizes it changes this overhang: at 60 it is 16.
    return Shape(std::move(name), Toned("disc", Tone::Red))
        .Size(52)
        .CenterAt(Anchor::TopRight, -14, -14)
        .IgnoreLayout();
}

Node ScrollList(std::string name, const Node& content, Axis axis) {
    const Node list = Node(std::move(name)).Size(kDialogContentWidth).PointerTarget().With<RectClip>();
    list.Add<ScrollView>(axis)->content = content.object;
    // Read before the anchors change below, as the size is measured against them.
    const Vec2 size = content.object->SizeDelta();
    if (axis == Axis::Vertical) {
        // Vertical content spans the list's width at its top edge and keeps its own height.
        content.Band(Anchor::Top, size.y);
    } else {
        // Horizontal content spans the list's height instead. Its pivot lies on the left edge, so
        // it grows to the right as items are added.
        content.object->SetAnchors({0, 0}, {0, 1});
        content.Pivot(0, 0.5f).Size(size.x, 0).At(0, 0);
    }
    return list.Holds({content});
}

Node TextInput(std::string name, std::string placeholderKey) {
    const Node input = Paper(std::move(name)).Size(kButtonWidth, kTouchSize).PointerTarget();
    const Ref<TextField> field = input.Add<TextField>();
    // Shared by the text and the placeholder, so that the hint sits exactly where the typed text
    // will appear.
    const Padding inside{28, 8, 28, 18};
    return input.Holds({
        Label("Label", kProse).Stretch(inside).As(field->label),
        Caption("Placeholder", std::move(placeholderKey), kProse).Stretch(inside).Alpha(0.4f).As(field->placeholder),
    });
}

Node Choice(std::string name) {
    const Node choice = Paper(std::move(name)).Size(kButtonWidth, kTouchSize).PointerTarget();
    const Ref<Dropdown> dropdown = choice.Add<Dropdown>();
    // This node is a template for the dropdown's entries and stays inactive itself.
    const Node option = Paper("Option").Size(kButtonWidth, kTouchSize).PointerTarget().With<Button>().Inactive();
    // Anchored to the lower edge with its pivot at its own top, the list hangs below the box, 620
    // tall.
    const Node list = Inset("List").Band(Anchor::Bottom, 620).Pivot(0.5f, 1).PointerTarget().Inactive();
    // A separate canvas lets the open list have its own sorting order, so it can lie over parts
    // that come later in the layout.
    list.Add<Canvas>(Canvas::Space::Overlay, kDropdownOrder);
    // The arrow is 56 wide and centred 56 from the right, so it covers 28 to 84 from that edge;
    // the caption's inset of 90 keeps the text clear of it.
    return choice.Holds({
        Label("Label", kProse).Stretch({28, 8, 90, 18}).As(dropdown->caption),
        Icon("Arrow", "icons/arrow", 56).CenterAt(Anchor::Right, -56, 4).Rotate(-90),
        list.As(dropdown->list)
            .Holds({
                ScrollList(
                    "Options",
                    Node("Content").Column(4).StretchChildren().FitHeight().Holds({
                        option.As(dropdown->optionTemplate).Holds({Label("Label", kProse).Stretch({20, 8, 20, 18})}),
                    }))
                    .Stretch(12),
            }),
    });
}

Node CheckBox(std::string name) {
    const Node box = Paper(std::move(name)).Size(kTouchSize).PointerTarget();
    // The mark starts inactive and is handed to the Toggle as its checkmark.
    return box.Holds({Icon("Check", "icons/check", 96).At(0, 6).Inactive().As(box.Add<Toggle>()->checkmark)});
}

Node Dialog(std::string titleKey, Tone tone) {
    // Equal margins leave exactly kDialogContentWidth for what the dialog holds.
    constexpr float kSide = (kDialogWidth - kDialogContentWidth) / 2;
    // The ribbon ignores the layout and takes no room in the column, so the top padding of 120
    // keeps the first row clear of it. The height follows the children, and the panel takes
    // presses itself so that they do not reach the dimmer behind.
    return Panel("Content")
        .Width(kDialogWidth)
        .Column(36, {kSide, 120, kSide, 70})
        .FitHeight()
        .PointerTarget()
        .Holds({Ribbon("Title", std::move(titleKey), tone, 780).CenterAt(Anchor::Top, 0, -10).IgnoreLayout()});
}

Node Showcase(float height, Color rays) {
    // The rays and the glow are both larger than the "Light" node, so its RectClip is what keeps
    // them inside the frame. At a height of 400 the glow is 520 wide.
    return Inset("Showcase")
        .Size(kDialogContentWidth, height)
        .Holds({
            Node("Light").Stretch(6).With<RectClip>().Holds({
                Rays(kDialogContentWidth, rays.WithAlpha(0.6f)),
                Icon("Glow", "fx/glow", height * 1.3f).Tint(rays.WithAlpha(0.6f)),
            }),
        });
}

Node PopupFrame(Ref<PopupBase> popup, const Node& content) {
    // The title is optional. Dialog names its ribbon "Title", and the text is taken from the label
    // inside it.
    if (const Ref<Object> title = content.object->Find("Title")) popup->titleText = title->GetInChildren<Text>();
    // The frame starts inactive and hands the popup its canvas group, dimmer and content. The
    // dimmer is added before the content, so that it lies behind.
    return Node(popup)
        .Stretch()
        .Inactive()
        .With<CanvasGroup>()
        .As(popup->canvas)
        .Holds({
            Dimmer().As(popup->background),
            content.As(popup->cont),
        });
}

}  // namespace zolvane::kit

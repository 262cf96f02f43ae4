#pragma once

#include "foundation/prelude.h"
#include "ui_kit/theme.h"

namespace zolvane {
class PopupBase;
}

/// The pieces that every layout is made of. Each gives a Node of a sensible size, to be placed, resized and bound; the
/// names of its inner objects are given with it. Only buttons, dimmers, dialogs and scroll lists take the pointer.
namespace zolvane::kit {

/// One of the kit's own pictures ("button", "card", "bar_fill", "disc", "ribbon") in a tone.
Sprite Toned(std::string_view picture, Tone tone);

// Room.
/// An empty rectangle that covers its parent.
Node Layer(std::string name);
/// A row or a column that is as large as what it holds.
Node Row(std::string name, float spacing = kGap);
Node Column(std::string name, float spacing = kGap);
Node Spacer(float size);
/// Has a row or column of a set size scale itself down whenever what it holds would not fit.
Node ShrinkToFit(const Node& rowOrColumn);

// Pictures.
/// At its own size; the sprite may be empty, to be set by the code.
Node Picture(std::string name, std::string_view sprite);
/// Fitted in a square.
Node Icon(std::string name, std::string_view sprite, float side);
/// A plain colour over the whole parent.
Node Backdrop(std::string name, Color color);
/// The same, from one colour at the top to another at the bottom.
Node Backdrop(std::string name, Color top, Color bottom);
/// Darkens and blocks all that is behind.
Node Dimmer(std::string name = "Background", float alpha = 0.9f);
/// A slowly turning sunburst, behind a reward.
Node Rays(float side, Color color = kGold);
/// A character's picture in parts, which the code may change through its Rig. Its feet are on the node.
Node Figure(std::string name, std::string_view sprite, float scale = 1);

/// An idle emitter, above the popups, of icons that scatter and then fly to its attractor.
Node IconFlight(std::string name);

// Surfaces; give them a size.
/// Raised, with an ink outline.
Node Panel(std::string name);
/// A darker well in a panel.
Node Inset(std::string name);
/// For ink text.
Node Paper(std::string name);
Node Card(std::string name, Tone tone);
/// Flat shapes in any colour: a rounded block, one with half-round ends, and a frame for what is selected.
Node Rounded(std::string name, Color color);
Node Pill(std::string name, Color color = kInk.WithAlpha(0.7f));
Node Outline(std::string name, Color color = kGold);

// Text. A label is one line high and 600 wide until sized or fitted, and shrinks to fit; it wraps only when made
// taller.
/// For the code to write.
Node Label(std::string name, const TextStyle& style = kBody, std::string text = {});
/// The translation of a key. Not for a text that the code also writes.
Node Caption(std::string name, std::string key, const TextStyle& style = kBody);
/// Wrapped at a width and as tall as it needs. Without a key it is for the code to write.
Node Paragraph(std::string name, std::string key, float width = kDialogContentWidth, const TextStyle& style = kBody);
/// A heading on a ribbon: Label. Without a key it is for the code to write.
Node Ribbon(std::string name, std::string key, Tone tone = Tone::Violet, float width = 820);

// Buttons. Each has a Button and a ButtonCool with its click feedback bound, and greys out when disabled.
/// Face, DisabledFace, and an empty row Content that shrinks to fit.
Node BlankButton(std::string name, Tone tone);
/// Content/Label, which is the ButtonCool's first text, after Content/Icon if one is named. Without a key the label is
/// for the code to write.
Node TextButton(std::string name, Tone tone, std::string key, std::string_view icon = {});
/// A square: Content/Icon.
Node IconButton(std::string name, Tone tone, std::string_view icon, float side = kTouchSize);
/// Only words, for declining: Label.
Node QuietButton(std::string name, std::string key);
/// The red cross on a panel's top right corner, named Close.
Node CloseCross();
/// Makes any node a button with the click feedback: a card, a tab, a picture.
Node Tappable(const Node& node);
/// Gives a node that has a ButtonCool (or a subclass) of its own the faces and feedback of BlankButton.
Node DressButton(const Node& node, Tone tone);

// Figures.
/// Icon and Amount in a row that is as wide as they are.
Node Price(std::string name, std::string_view icon, const TextStyle& style = kBody);
/// A dark pill with an Icon over its left end, and an Amount.
Node Counter(std::string name, std::string_view icon, float width = 280);
/// The same with a clock, for a time left.
Node Countdown(std::string name, float width = 340);
/// A track with Fill, an image whose fillAmount is the value. Bind it with `.As("Fill", field)`.
Node Bar(std::string name, Tone tone, float width, float height = 56);
/// The same with a Slider that only shows its value.
Node Gauge(std::string name, Tone tone, float width, float height = 56);
/// A disc with a Label, for a level or a count.
Node Badge(std::string name, Tone tone, float side = 84);
/// The red mark of something new, on its parent's top right corner.
Node RedDot(std::string name = "Dot");

// Controls.
/// A clipped ScrollView around `content`, which is pinned to its top and given its width (or to its left, and its
/// height). The content sizes itself: `Node("Content").Column(kGap).FitHeight()`.
Node ScrollList(std::string name, const Node& content, Axis axis = Axis::Vertical);
/// A TextField on paper.
Node TextInput(std::string name, std::string placeholderKey = {});
/// A Dropdown.
Node Choice(std::string name);
/// A Toggle.
Node CheckBox(std::string name);

// Popups.
/// A panel as tall as the column that it holds, under a ribbon Title. Without a key the title is for the code to write.
Node Dialog(std::string titleKey = {}, Tone tone = Tone::Violet);
/// A well across a dialog with a sunburst in it, for the picture of what is on offer.
Node Showcase(float height = 380, Color rays = kGold);
/// Makes `popup`'s object a whole-screen popup, inactive, with a dimmer behind `content` (a Dialog or anything else),
/// and binds its `canvas`, `background` and `cont`, and `titleText` to a dialog's title.
Node PopupFrame(Ref<PopupBase> popup, const Node& content);

}  // namespace zolvane::kit

#pragma once

#include "foundation/prelude.h"

/// The interface's colours, type and sizes. Layouts name these and have none of their own.
namespace zolvane::kit {

inline constexpr Color kInk = Color::Hex(0x2b1d3a);
inline constexpr Color kPanelDark = Color::Hex(0x43325a);
inline constexpr Color kPanel = Color::Hex(0x54406e);
inline constexpr Color kPaper = Color::Hex(0xfff3d9);
inline constexpr Color kGold = Color::Hex(0xffc531);
inline constexpr Color kBlue = Color::Hex(0x3d9bf0);
inline constexpr Color kLeaf = Color::Hex(0x5fd34a);
inline constexpr Color kCherry = Color::Hex(0xf0485a);
inline constexpr Color kViolet = Color::Hex(0x8e68d6);
inline constexpr Color kGem = Color::Hex(0xc65cff);
/// For what matters less, on a panel.
inline constexpr Color kMuted = Color::Hex(0xcdbfe6);
/// Behind a popup.
inline constexpr Color kNight = Color::Hex(0x1c0d30);

/// The colourings of buttons, cards, bars and ribbons. The first five are the rarities, in order.
/// Gold is also the main action: one such button to a screen.
NAMED_ENUM(Tone, Gray, Green, Blue, Violet, Gold, Red, Dark);

struct TextStyle {
    float size;
    Color color;
    TextEdge edge;
};

inline constexpr float kSmallestText = 34;
inline constexpr TextEdge kInkEdge{kInk, 0.11f, 0.07f};

inline constexpr TextStyle kHuge{130, kWhite, kInkEdge};
inline constexpr TextStyle kTitle{80, kWhite, kInkEdge};
inline constexpr TextStyle kHeading{62, kWhite, kInkEdge};
inline constexpr TextStyle kBody{48, kWhite, kInkEdge};
inline constexpr TextStyle kSmall{38, kWhite, kInkEdge};
/// Ink on paper, for longer text.
inline constexpr TextStyle kProse{44, kInk, {}};
inline constexpr TextStyle kSmallProse{36, kInk, {}};

/// The largest outlined style within a size, for widgets that come in many sizes.
constexpr const TextStyle& StyleFor(float size) {
    return size >= kTitle.size ? kTitle : size >= kHeading.size ? kHeading : size >= kBody.size ? kBody : kSmall;
}

/// No control is smaller on a side.
inline constexpr float kTouchSize = 120;
inline constexpr float kButtonHeight = 160;
inline constexpr float kButtonWidth = 520;
inline constexpr float kGap = 24;
/// Between the screen's edge and what is on it.
inline constexpr float kMargin = 40;
inline constexpr float kDialogWidth = 980;
/// The room inside a dialog.
inline constexpr float kDialogContentWidth = 880;

// The orders of the overlay canvases.
inline constexpr int kScreenOrder = 0;
inline constexpr int kPopupOrder = 100;
inline constexpr int kFlyInOrder = 200;
inline constexpr int kDropdownOrder = 300;
inline constexpr int kLoadingOrder = 400;
/// The store, videos and consent: what the phone would show above the game.
inline constexpr int kSystemOrder = 500;

}  // namespace zolvane::kit

#pragma once

#include "foundation/prelude.h"
#include "ui_kit/kit.h"

/// The interface kit's pieces as the debug tools use them: compact, and in English whatever the language.
namespace zolvane::kit {

// Over the game and its loading screens, under what the phone would show.
inline constexpr int kCheatsOrder = kLoadingOrder + 50;
inline constexpr int kDebuggerOrder = kCheatsOrder + 10;

inline constexpr float kDebugGap = 12;

/// Content/Label.
Node DebugButton(std::string name, std::string label, Tone tone = Tone::Blue);
/// A TextField.
Node DebugInput(std::string name, std::string placeholder);
/// A name, with a control at the right.
Node DebugSetting(std::string label, const Node& control);
/// Wrapped at a width, from the left, and as tall as it needs.
Node DebugText(std::string name, std::string text = {}, float width = kDialogContentWidth);
/// A column for a ScrollList.
Node DebugList(std::string name = "Content");

}  // namespace zolvane::kit

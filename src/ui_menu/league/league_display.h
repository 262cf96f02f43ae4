#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class CharacterSkinData;
struct FakePlayerInfo;

/// A hero that this version does not know is shown as the first one.
Shared<CharacterSkinData> SkinOf(const FakePlayerInfo& player);
/// "2d 5h remaining", for a span too long to count down.
std::string DaysAndHoursLeft(TimeSpan span);
/// "00:42:07".
inline std::string ClockText(TimeSpan span) {
    return span.ToString("hh:mm:ss");
}

}  // namespace zolvane

#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Small functions that the whole game shares.
class U {
public:
    static Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
    template <std::derived_from<Drawable> T>
    static Ref<T> SetAlpha(Ref<T> drawable, float alpha) {
        drawable->SetAlpha(alpha);
        return drawable;
    }
    /// RRGGBBAA in upper case, without a "#".
    static std::string ColorToHex(Color color);
    /// From RRGGBB or RRGGBBAA, with or without "#" or "0x". Throws on anything else.
    static Color HexToColor(std::string_view hex);

    /// -1 or 1.
    static int RandomSign();
    /// The remainder with the sign of `val2`, rounded.
    static int RealModulo(float val, float val2);
    /// Minutes, seconds and hundredths: "01:15:50".
    static std::string TimeToString(float time);
    /// Spreads points evenly over a horizontal disc, from its centre to its rim.
    static std::vector<Vec3> CreatePointsAroundCenter(Vec3 center, float maxDistance, int amount);

    /// With a margin at the sides and below.
    static bool CheckIfPosIsOnScreen(Vec3 pos, Ref<Camera> camera);
    /// The same within a view taken from the camera once, for many points.
    static bool CheckIfPosIsInView(Vec3 pos, const Rect& view);

    /// The part of the screen that counts as visible starts at (x, y), and is smaller than the screen by (z, w).
    struct Margins {
        float x = 0;
        float y = 0;
        float z = 0;
        float w = 0;
    };
    static int CountCornersVisibleFrom(Ref<Object> rectangle, Margins margins);
    static bool IsRectTransformFullyVisible(Ref<Object> rectangle, Margins margins);
    static bool IsRectTransformVisible(Ref<Object> rectangle, Margins margins);
};

class ImageTools {
public:
    /// Gives an image its sprite's vertical pivot, so that figures of any height stand on the same spot.
    static void SetNativePivot(Ref<Image> img);
};

}  // namespace zolvane

/*
 * Holds helpers for colours, numbers, point layouts and tests of what is on screen. They keep no
 * state of their own, and the visibility tests build on one another: the camera test on the view
 * test, and both rectangle tests on the corner count.
 */
#include "foundation/services/u.h"

#include <charconv>

namespace zolvane {

std::string U::ColorToHex(Color color) {
    // Clamping comes before scaling, so each channel fits in two digits. The colour (1, 0.2, 0, 1)
    // gives "FF3300FF".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Color U::HexToColor(std::string_view hex) {
    const std::string digits = Replace(Replace(hex, "0x", ""), "#", "");
    const auto channel = [&](std::size_t at) {
        unsigned value = 0;
        const char* pair = digits.data() + std::min(at, digits.size());
        // The length is tested before the pair is read, so parsing stays inside the string.
        // Comparing the end pointer refuses a pair such as "1G", where parsing stops after one
        // digit.
        if (digits.size() < at + 2 || std::from_chars(pair, pair + 2, value, 16).ptr != pair + 2) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
        }
        return static_cast<float>(value) / 255;
    };
    return {channel(0), channel(2), channel(4), digits.size() == 8 ? channel(6) : 1};
}

int U::RandomSign() {
    return Random::Range(0, 2) == 0 ? -1 : 1;
}

int U::RealModulo(float val, float val2) {
    // Rounding the quotient down, not towards zero, gives the result its sign: for -1 and 4 the
    // floor is -1, so the result is 3.
    return RoundToInt(val - std::floor(val / val2) * val2);
}

std::string U::TimeToString(float time) {
    const int seconds = TruncateToInt(time);
    const int hundredths = TruncateToInt((time - static_cast<float>(seconds)) * 100);
    // Minutes are not carried into hours, so 3600 seconds give "60:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 60, seconds % 60, hundredths);
}

std::vector<Vec3> U::CreatePointsAroundCenter(Vec3 center, float maxDistance, int amount) {
    // A single point would make the division by `amount - 1` below a division by zero. An amount
    // of 0 gives an empty list.
    if (amount == 1) return {center};
    // A turn times the golden ratio, as between the seeds of a sunflower.
    constexpr float kAngleStep = 10.166194f;
    std::vector<Vec3> points;
    for (int i = 0; i < amount; ++i) {
        // The square root keeps the density even, because area grows with the square of the
        // radius. Five points within 10 lie at 0, 5, 7.07, 8.66 and 10.
        const float distance = std::sqrt(static_cast<float>(i) / static_cast<float>(amount - 1)) * maxDistance;
        const float angle = static_cast<float>(i) * kAngleStep;
        points.push_back(center + Vec3(std::cos(angle), 0, std::sin(angle)) * distance);
    }
    return points;
}

bool U::CheckIfPosIsOnScreen(Vec3 pos, Ref<Camera> camera) {
    return CheckIfPosIsInView(pos, camera->View());
}

bool U::CheckIfPosIsInView(Vec3 pos, const Rect& view) {
    const Vec2 point = view.FractionOf(Vec2(pos));
    return point.x > -0.05f && point.x < 1.05f && point.y > -0.1f && point.y < 1;
}

int U::CountCornersVisibleFrom(Ref<Object> rectangle, Margins margins) {
    const Vec2 from(margins.x, margins.y);
    // z and w shorten the whole area, not just its far edge. On a screen 1000 wide, leaving 100
    // free on both sides takes x = 100 and z = 200, which gives 100 to 900.
    const Vec2 to = from + Screen::Size() - Vec2(margins.z, margins.w);
    const Rect local = rectangle->LocalRect();
    const Affine toScreen = rectangle->LocalToWorld();
    const Vec2 corners[] = {local.min, {local.min.x, local.max.y}, local.max, {local.max.x, local.min.y}};
    return CountIf(corners, [&](Vec2 corner) {
        const Vec2 point = toScreen.Apply(corner);
        return point.x >= from.x && point.x < to.x && point.y >= from.y && point.y < to.y;
    });
}

bool U::IsRectTransformFullyVisible(Ref<Object> rectangle, Margins margins) {
    // The screen area is itself a rectangle, so four corners inside it mean that everything
    // between them is inside too.
    return CountCornersVisibleFrom(rectangle, margins) == 4;
}

bool U::IsRectTransformVisible(Ref<Object> rectangle, Margins margins) {
    return CountCornersVisibleFrom(rectangle, margins) > 0;
}

void ImageTools::SetNativePivot(Ref<Image> img) {
    // The sprite must be set before this call, as its pivot is read here; horizontally the middle
    // is always used.
    img->object->SetPivot({0.5f, img->sprite.Pivot().y});
}

}  // namespace zolvane

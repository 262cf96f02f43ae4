/*
 * Draws one doll picture twice through the same draw list, before and after the list's atlas has
 * been made to grow, and requires the two captures to match. The growth comes from a middle frame
 * with three more pictures, whose own capture is dropped.
 */
#include "engine/render/gpu.h"

#include <gtest/gtest.h>

#include "engine/platform/gl_surface.h"
#include "engine/render/artwork.h"
#include "engine/render/shape.h"
#include "engine/render/test_pictures.h"

namespace engine {
namespace {

// Past its first size the atlas grows inside a texture that already has its largest size, and fills only part of it.
TEST(Gpu, APictureLooksAlikeFromAnAtlasOfEitherSize) {
    const TestPictures pictures;
    const GlSurface surface;
    Gpu gpu;
    DrawList list;
    constexpr Vec2 kScreen{100, 200};
    // A list of 100 by 200 at scale 2 comes to 200 by 400 pixels, the size of the capture.
    const auto show = [&](int blocks) {
        list.Build(kScreen, 2, [&] {
            for (int i = 0; i < blocks; ++i) {
                Shape(list, {}, Artwork::Find("test/block@" + std::to_string(i)), {{0, 0}, {500, 500}})
                    .Draw({.tint = kWhite});
            }
            Shape(list, {}, Artwork::Find("test/doll@royal"), {{0, 0}, kScreen}).Draw({.tint = kWhite});
        });
        return gpu.Capture(200, 400, [&] {
            gpu.Clear(kBlack);
            gpu.Draw(list, {{0, 0}, {200, 400}});
        });
    };

    const Bitmap before = show(0);
    show(3);
    ASSERT_EQ(list.atlas.Size(), glm::ivec2(Atlas::kFirstSide, 2 * Atlas::kFirstSide));
    const Bitmap after = show(0);
    int unlike = 0;
    for (size_t i = 0; i < before.pixels.size(); ++i) {
        const Pixel a = before.pixels[i];
        const Pixel b = after.pixels[i];
        unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
    }
    EXPECT_EQ(unlike, 0);
    // Matching alone would pass for two blank frames. The body is the doll's lower half, rows 200
    // to 399, so (100, 300) is inside it.
    EXPECT_EQ(before.At(100, 300), (Pixel{0, 0, 255, 255})) << "the body";
}

}  // namespace
}  // namespace engine

#include "engine/render/artwork.h"

#include <gmock/gmock.h>

#include "engine/core/fault.h"
#include "engine/render/shape.h"
#include "engine/render/sprite.h"
#include "engine/render/test_pictures.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Pixel kNothing{};
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kYellowPixel{255, 255, 0, 255};

TEST(Artwork, ReadsItsMeasuresInPixelsFromTheBottomLeft) {
    const TestPictures pictures;
    EXPECT_EQ(Sprite("test/doll").Size(), Vec2(200, 400));
    EXPECT_EQ(Sprite("test/doll").Pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(Sprite("test/doll:head").Pivot(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(Sprite("test/block").Pivot(), Vec2(0.5f));
    EXPECT_THAT(Artwork::Find("test/doll")->parts, ElementsAre("body", "head"));
    EXPECT_THAT(Artwork::Find("test/doll@royal+headless")->parts, ElementsAre("body", "hat"));
    EXPECT_EQ(Sprite("test/doll:head").With("cold").With("royal"), Sprite("test/doll@cold+royal:head"));
}

TEST(Artwork, VariantsShowHideAndRecolourInTheOrderNamed) {
    const TestPictures pictures;
    const struct {
        const char* name;
        Pixel top;
        Pixel bottom;
    } cases[] = {
        {"test/doll", kRedPixel, kBluePixel},
        {"test/doll@royal", kYellowPixel, kBluePixel},
        {"test/doll@headless", kNothing, kBluePixel},
        {"test/doll@cold", kBluePixel, kRedPixel},
        {"test/doll@cold+mossy", kGreenPixel, kRedPixel},
        {"test/doll@mossy+cold", kBluePixel, kGreenPixel},
        {"test/doll@cold:head", kBluePixel, kNothing},
    };
    for (const auto& [name, top, bottom] : cases) {
        const Bitmap bitmap = Artwork::Find(name)->Rasterize(20, 40);
        EXPECT_EQ(bitmap.At(10, 1), top) << name;
        EXPECT_EQ(bitmap.At(10, 38), bottom) << name;
    }
}

TEST(Artwork, AMissingOrBrokenPictureIsOneFault) {
    const TestPictures pictures;
    pictures.Add("torn", R"(width="10" height="10"><g>)");
    for (const char* name : {"test/absent", "test/torn", "test/doll:tail", "test/../test/block"}) {
        ResetFaultCount();
        EXPECT_FALSE(Sprite::Exists(name)) << name;
        EXPECT_EQ(FaultCount(), 0) << name;
        EXPECT_FALSE(Sprite(name) || Sprite(name)) << name;
        EXPECT_EQ(FaultCount(), 1) << name;
    }
    ResetFaultCount();
}

TEST(Artwork, EveryPictureOfTheGameDrawsSomethingInEachOfItsParts) {
    const std::vector<std::string> files = Assets::List("art", ".svg");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::string name = file.substr(4, file.size() - 8);
        const Artwork* whole = Artwork::Find(name);
        ASSERT_TRUE(whole) << name;
        Atlas atlas;
        EXPECT_TRUE(whole->Rasterized(atlas, 0.2f)) << name;
        for (const std::string& part : whole->parts) EXPECT_TRUE(Artwork::Exists(name + ':' + part)) << name << part;
    }
}

TEST(Atlas, AGrowingPictureIsRasterisedAFewTimesAndThenReused) {
    const TestPictures pictures;
    const Artwork& disc = *Artwork::Find("test/disc");
    Atlas atlas;
    const auto uploadsForAPop = [&] {
        atlas.TakeUploads();
        for (int frame = 1; frame <= 120; ++frame) {
            const Patch patch = disc.Rasterized(atlas, frame / 60.f).value();
            EXPECT_GE(patch.uv.Width() * atlas.Size().x, 0.9f * 100 * frame / 60) << "blurred";
        }
        return atlas.TakeUploads().size();
    };
    EXPECT_LE(uploadsForAPop(), 9u);
    EXPECT_EQ(uploadsForAPop(), 0u);
}

TEST(Atlas, PacksWithoutOverlapUntilItIsFull) {
    Atlas atlas;
    for (int i = 0; atlas.Add(Bitmap(20 + i * 37 % 150, 20 + i * 91 % 150)); ++i) {
    }
    EXPECT_TRUE(atlas.Full());
    std::vector<Rect> taken;
    float area = 0;
    for (const auto& [x, y, bitmap] : atlas.TakeUploads()) {
        const Rect place{Vec2(x, y), Vec2(x + bitmap.width, y + bitmap.height)};
        ASSERT_TRUE(Encloses({{}, atlas.Size()}, place));
        ASSERT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(place); }));
        taken.push_back(place);
        area += place.Width() * place.Height();
    }
    EXPECT_GT(area, 0.7f * atlas.Size().x * atlas.Size().y);
}

TEST(Atlas, AFrameThatDoesNotFitIsStillDrawnWholeWithinTheBudget) {
    const TestPictures pictures;
    constexpr int kPictures = 24;
    DrawList list;
    list.Build({1000, 1000}, 2, [&] {
        for (int i = 0; i < kPictures; ++i) {
            Shape(list, {}, Artwork::Find("test/block@" + std::to_string(i)), {{0, 0}, {500, 500}}).Draw({});
        }
    });
    EXPECT_EQ(list.Vertices().size(), 4u * kPictures);
    EXPECT_EQ(list.atlas.Size(), glm::ivec2(4096));
    EXPECT_LT(list.atlas.Detail(), 1);
}

}  // namespace
}  // namespace engine

#include "engine/render/artwork.h"

#include <gmock/gmock.h>

#include <glm/common.hpp>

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

TEST(Shape, ASlicedPictureIsSlicedAfreshWhenItsAreaBordersOrAtlasChange) {
    const TestPictures pictures;
    const Artwork& frame = *Artwork::Find("test/frame");
    DrawList list;
    struct Seen {
        Rect bounds;
        std::vector<float> edges;  // where patches meet, along x
        Rect uv;
    };
    const auto slice = [&](const Rect& area, float borderScale) {
        list.Begin({1000, 1000}, 1);
        Shape(list, {}, &frame, area, borderScale).Draw({.tint = kWhite});
        Seen seen{{Vec2(1e9f), Vec2(-1e9f)}, {}, {Vec2(1e9f), Vec2(-1e9f)}};
        for (const DrawList::Vertex& vertex : list.Vertices()) {
            seen.bounds = {glm::min(seen.bounds.min, vertex.position), glm::max(seen.bounds.max, vertex.position)};
            const Vec2 uv = Vec2(vertex.uv.u, vertex.uv.v) / 65535.f;
            seen.uv = {glm::min(seen.uv.min, uv), glm::max(seen.uv.max, uv)};
            if (std::ranges::find(seen.edges, vertex.position.x) == seen.edges.end())
                seen.edges.push_back(vertex.position.x);
        }
        std::ranges::sort(seen.edges);
        return seen;
    };
    // Drawn at one bitmap pixel to each of its own, the frame's raster is the one that the artwork hands out at 1.
    const auto within = [&](const Rect& uv) {
        const Rect raster = frame.Rasterized(list.atlas, 1).value().uv;
        const Vec2 slack(1.f / 65535);
        return Encloses({glm::min(raster.min, raster.max) - slack, glm::max(raster.min, raster.max) + slack}, uv);
    };

    const Seen wide = slice({{0, 0}, {300, 120}}, 1);
    EXPECT_EQ(wide.bounds.max, Vec2(300, 120));
    EXPECT_THAT(wide.edges, ElementsAre(0, 30, 270, 300));
    EXPECT_TRUE(within(wide.uv));

    const Seen narrow = slice({{0, 0}, {200, 120}}, 1);
    EXPECT_EQ(narrow.bounds.max, Vec2(200, 120));
    EXPECT_THAT(narrow.edges, ElementsAre(0, 30, 170, 200));

    EXPECT_THAT(slice({{0, 0}, {200, 120}}, 2).edges, ElementsAre(0, 60, 140, 200));

    // A larger atlas holds the same raster at other texture coordinates.
    list.atlas.StartAgain();
    const Seen regrown = slice({{0, 0}, {200, 120}}, 1);
    EXPECT_NE(regrown.uv.max, narrow.uv.max);
    EXPECT_TRUE(within(regrown.uv));
}

TEST(Shape, SlicingsOfDrawListsThatShareARasterPlaceAreKeptApart) {
    const TestPictures pictures;
    pictures.Add("thin",
                 R"(width="90" height="90" data-slice="10 10 10 10"><rect width="90" height="90" fill="#ff0000"/>)");
    struct Seen {
        std::vector<float> edges;  // where patches meet, along x
        Rect uv;
    };
    const auto slice = [](DrawList& list, const char* name) {
        list.Begin({1000, 1000}, 1);
        Shape(list, {}, Artwork::Find(name), {{0, 0}, {200, 120}}, 1).Draw({.tint = kWhite});
        Seen seen{{}, {Vec2(1e9f), Vec2(-1e9f)}};
        for (const DrawList::Vertex& vertex : list.Vertices()) {
            const Vec2 uv = Vec2(vertex.uv.u, vertex.uv.v) / 65535.f;
            seen.uv = {glm::min(seen.uv.min, uv), glm::max(seen.uv.max, uv)};
            if (std::ranges::find(seen.edges, vertex.position.x) == seen.edges.end())
                seen.edges.push_back(vertex.position.x);
        }
        std::ranges::sort(seen.edges);
        return seen;
    };

    DrawList first;
    const Seen frame = slice(first, "test/frame");
    EXPECT_THAT(frame.edges, ElementsAre(0, 30, 170, 200));

    // A picture of the same size, first in a fresh atlas of the same size, lies where the frame lies.
    DrawList second;
    const Seen thin = slice(second, "test/thin");
    ASSERT_EQ(thin.uv.min, frame.uv.min);
    EXPECT_THAT(thin.edges, ElementsAre(0, 10, 190, 200));

    // The frame after another picture lies elsewhere in an atlas of the same size.
    DrawList third;
    third.Begin({1000, 1000}, 1);
    Shape(third, {}, Artwork::Find("test/block"), {{0, 0}, {100, 100}}).Draw({.tint = kWhite});
    ASSERT_EQ(third.atlas.Size(), first.atlas.Size());
    const Seen moved = slice(third, "test/frame");
    const Rect raster = Artwork::Find("test/frame")->Rasterized(third.atlas, 1).value().uv;
    EXPECT_NE(moved.uv.min, frame.uv.min);
    const Vec2 slack(1.f / 65535);
    EXPECT_TRUE(
        Encloses({glm::min(raster.min, raster.max) - slack, glm::max(raster.min, raster.max) + slack}, moved.uv));
}

}  // namespace
}  // namespace engine

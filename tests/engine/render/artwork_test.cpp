/*
 * Checks how pictures are found by name, turned into bitmaps, packed into an atlas and drawn as
 * patches. Names have the form "picture@variant+variant:part". Bitmaps are scheduled in one pass,
 * made when the atlas starts again and packed in the next, so several tests compare the uploads
 * and vertices of two draw lists that reach the same frame by different ways. The last tests
 * follow sliced pictures, whose borders keep their width while the middle stretches.
 */
#include "engine/render/artwork.h"

#include <gmock/gmock.h>

#include <cstring>
#include <glm/common.hpp>
#include <span>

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

// As a frame has it: a first pass schedules the bitmap, which is made before the second packs it.
std::optional<Patch> RasterizedNow(const Artwork& picture, Atlas& atlas, float scale) {
    // Succeeds at once if a raster that will do is already in the atlas.
    if (auto patch = picture.Rasterized(atlas, scale)) return patch;
    // An atlas also calls itself full while scheduled bitmaps wait, and StartAgain is what makes
    // them. The second try can still come back empty.
    if (atlas.Full()) atlas.StartAgain();
    return picture.Rasterized(atlas, scale);
}

TEST(Artwork, ReadsItsMeasuresInPixelsFromTheBottomLeft) {
    const TestPictures pictures;
    EXPECT_EQ(Sprite("test/doll").Size(), Vec2(200, 400));
    // A pivot is a fraction of the size, so this one is the middle of the lower edge.
    EXPECT_EQ(Sprite("test/doll").Pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(Sprite("test/doll:head").Pivot(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(Sprite("test/block").Pivot(), Vec2(0.5f));
    EXPECT_THAT(Artwork::Find("test/doll")->parts, ElementsAre("body", "head"));
    // A variant changes the list of parts as well: the hidden head is left out and the hat comes
    // in.
    EXPECT_THAT(Artwork::Find("test/doll@royal+headless")->parts, ElementsAre("body", "hat"));
    // Variants gather in the order added, and the part stays at the end of the name.
    EXPECT_EQ(Sprite("test/doll:head").With("cold").With("royal"), Sprite("test/doll@cold+royal:head"));
}

// The colours fit a "cold" that swaps red and blue and a "mossy" that turns blue into green. Cold
// first makes the top blue and then green; mossy first makes the bottom green, which cold leaves
// alone. The later variant thus works on the result of the earlier one.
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
        // Bitmap rows count from the top, unlike the pivots: of 40 rows, 1 lies in the head and 38
        // near the feet.
        EXPECT_EQ(bitmap.At(10, 1), top) << name;
        EXPECT_EQ(bitmap.At(10, 38), bottom) << name;
    }
}

TEST(Artwork, AMissingOrBrokenPictureIsOneFault) {
    const TestPictures pictures;
    pictures.Add("torn", R"(width="10" height="10"><g>)");
    // A missing file, a broken one, an unknown part, and a path that leads to a real picture by
    // way of ".." and is refused all the same.
    for (const char* name : {"test/absent", "test/torn", "test/doll:tail", "test/../test/block"}) {
        ResetFaultCount();
        // Asking whether a picture exists must not report a fault.
        EXPECT_FALSE(Sprite::Exists(name)) << name;
        EXPECT_EQ(FaultCount(), 0) << name;
        // The first sprite is false, so the second is made too. Two failed uses of a name still
        // give a single fault.
        EXPECT_FALSE(Sprite(name) || Sprite(name)) << name;
        EXPECT_EQ(FaultCount(), 1) << name;
    }
    // Leaves no count behind for tests that run later in the same process.
    ResetFaultCount();
}

TEST(Artwork, EveryPictureOfTheGameDrawsSomethingInEachOfItsParts) {
    const std::vector<std::string> files = Assets::List("art", ".svg");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // Cuts "art/" from the front and ".svg" from the end, four characters each: "art/a/b.svg"
        // becomes "a/b".
        const std::string name = file.substr(4, file.size() - 8);
        const Artwork* whole = Artwork::Find(name);
        ASSERT_TRUE(whole) << name;
        // A new atlas for each picture, so that a failure cannot come from a lack of room.
        Atlas atlas;
        EXPECT_TRUE(RasterizedNow(*whole, atlas, 0.2f)) << name;
        for (const std::string& part : whole->parts) EXPECT_TRUE(Artwork::Exists(name + ':' + part)) << name << part;
    }
}

TEST(Atlas, AGrowingPictureIsRasterisedAFewTimesAndThenReused) {
    const TestPictures pictures;
    const Artwork& disc = *Artwork::Find("test/disc");
    Atlas atlas;
    const auto uploadsForAPop = [&] {
        // Throws away earlier uploads, so that only those of this pop are counted.
        atlas.TakeUploads();
        for (int frame = 1; frame <= 120; ++frame) {
            // The scale grows from a sixtieth to 2 in 120 steps.
            const Patch patch = RasterizedNow(disc, atlas, frame / 60.f).value();
            // The width of the patch in atlas pixels may fall at most a tenth short of the size
            // shown. At frame 60 the disc is 100 pixels wide, so its raster needs 90.
            EXPECT_GE(patch.uv.Width() * atlas.Size().x, 0.9f * 100 * frame / 60) << "blurred";
            atlas.CountFrame();
        }
        return atlas.TakeUploads().size();
    };
    // With 120 scales but at most 9 uploads, one raster has to serve many frames. The second pop
    // finds all it needs already there.
    EXPECT_LE(uploadsForAPop(), 9u);
    EXPECT_EQ(uploadsForAPop(), 0u);
}

TEST(Atlas, PacksWithoutOverlapUntilItIsFull) {
    Atlas atlas;
    // Sides run from 20 to 169 in a fixed, uneven order: for i = 5 the bitmap is 55 wide and 25
    // high. The loop ends at the first one that finds no room.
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
    // Guards against wasteful packing: over 70% of the area must be used when the first bitmap is
    // turned away.
    EXPECT_GT(area, 0.7f * atlas.Size().x * atlas.Size().y);
}

TEST(Atlas, AJobIsMadeOnceAFrameAndOutlivesTheAtlasStartingAgain) {
    Atlas atlas;
    int made = 0;
    // Only its address matters. Together with the number it tells one job from another.
    const int owner = 0;
    const auto make = [&] {
        ++made;
        return Atlas::Piece{Bitmap(3, 2), {1, 1}};
    };
    atlas.Schedule(&owner, 1, {5, 4}, make);
    // The same owner and number again, so this must not make the piece a second time.
    atlas.Schedule(&owner, 1, {5, 4}, make);
    // An error in a job must not escape from StartAgain; its text is kept as the job's problem.
    atlas.Schedule(&owner, 2, {10, 8}, []() -> Atlas::Piece { throw std::runtime_error("no such colour"); });
    // There is plenty of room, but waiting jobs make the atlas ask to be started again.
    EXPECT_TRUE(atlas.Full());
    EXPECT_FALSE(atlas.Finished(&owner, 1));

    const int generation = atlas.Generation();
    // Makes the waiting pieces. Nothing had failed to fit, so places already handed out stay valid
    // and the generation stays the same.
    atlas.StartAgain();
    EXPECT_FALSE(atlas.Full());
    EXPECT_EQ(atlas.Generation(), generation) << "emptied with room to spare";
    EXPECT_EQ(made, 1);
    EXPECT_EQ(atlas.Finished(&owner, 1)->piece.bitmap.width, 3);
    EXPECT_EQ(atlas.Finished(&owner, 2)->problem, "no such colour");

    // Fills the atlas until a bitmap really finds no room, so that this time it is emptied.
    while (atlas.Add(Bitmap(500, 500))) {
    }
    atlas.StartAgain();
    EXPECT_NE(atlas.Generation(), generation);
    // Finished pieces outlive the emptying, so they can be packed again without being made again.
    EXPECT_TRUE(atlas.Finished(&owner, 1)) << "made again";
    // The end of the frame is what drops them.
    atlas.CountFrame();
    EXPECT_FALSE(atlas.Finished(&owner, 1));
    EXPECT_EQ(made, 1);
}

// Made side by side, the bitmaps of a frame are those made one at a time, packed in the same places.
TEST(Atlas, PicturesMadeTogetherAreThoseMadeOneByOne) {
    std::vector<const Artwork*> pictures;
    for (const std::string& file : Assets::List("art/items", ".svg")) {
        if (pictures.size() < 12) pictures.push_back(Artwork::Find(file.substr(4, file.size() - 8)));
    }
    ASSERT_EQ(pictures.size(), 12u);
    const auto draw = [&](DrawList& list, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            // Sizes go round 1, 1.5 and 2 times the picture's own, so the bitmaps differ in scale
            // too.
            Shape(list, {}, pictures[i], {{0, 0}, pictures[i]->size * (1 + i % 3 / 2.f)}).Draw({});
        }
    };

    DrawList together;
    together.Build({2000, 2000}, 0.4f, [&] { draw(together, pictures.size()); });
    DrawList oneByOne;
    const int generation = oneByOne.atlas.Generation();
    std::vector<Atlas::Upload> expected;
    // Each frame shows one picture more than the last, so only the newest has to be made. The last
    // frame shows what the other list drew in one go.
    for (size_t count = 1; count <= pictures.size(); ++count) {
        oneByOne.Build({2000, 2000}, 0.4f, [&] { draw(oneByOne, count); });
        std::ranges::move(oneByOne.atlas.TakeUploads(), std::back_inserter(expected));
    }

    // Had the atlas been emptied on the way, pictures would have been uploaded again and the lists
    // could not be compared.
    ASSERT_EQ(oneByOne.atlas.Generation(), generation) << "the atlas had to start again";
    const std::vector<Atlas::Upload> uploads = together.atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), expected.size());
    for (size_t i = 0; i < uploads.size(); ++i) {
        EXPECT_EQ(uploads[i].x, expected[i].x) << i;
        EXPECT_EQ(uploads[i].y, expected[i].y) << i;
        EXPECT_EQ(uploads[i].bitmap.pixels, expected[i].bitmap.pixels) << i;
    }
    ASSERT_EQ(together.Vertices().size(), oneByOne.Vertices().size());
    // Compares the raw bytes, texture coordinates included. The sizes must have been found equal
    // first, or this could read past the end.
    EXPECT_EQ(std::memcmp(together.Vertices().data(), oneByOne.Vertices().data(),
                          std::span(together.Vertices()).size_bytes()),
              0);
}

// Pictures kept from an earlier frame are made again when the atlas starts over; the others, made this frame, must
// still be packed in the order of drawing, as a frame that shows them all for the first time packs them.
TEST(Atlas, StartingAgainMidFrameKeepsThePlacesOfAFirstShowing) {
    const TestPictures pictures;
    const auto draw = [](DrawList& list, bool all) {
        for (int i = 0; i < 4; ++i) {
            // The first showing takes only pictures 0 and 2, so that 1 and 3 are new in the second
            // and belong between them in the order of drawing.
            if (!all && i % 2 == 1) continue;
            // Sides of 20, 40, 80 and 160.
            const float side = 20.f * static_cast<float>(1 << i);
            Shape(list, {}, Artwork::Find("test/disc@" + std::to_string(i)), {{0, 0}, {side, side}})
                .Draw({.tint = kWhite});
        }
        // More than the first size of the atlas holds.
        if (!all) return;
        for (int i = 0; i < 5; ++i) {
            Shape(list, {}, Artwork::Find("test/block@big" + std::to_string(i)), {{0, 0}, {400, 400}})
                .Draw({.tint = kWhite});
        }
    };

    DrawList seen;
    seen.Build({1000, 1000}, 2, [&] { draw(seen, false); });
    const int generation = seen.atlas.Generation();
    seen.Build({1000, 1000}, 2, [&] { draw(seen, true); });
    // The comparison means something only if the larger frame really made the atlas start over.
    ASSERT_NE(seen.atlas.Generation(), generation) << "the atlas did not start again";
    // Draws the full frame with no past, which gives the places that the other list has to match.
    DrawList fresh;
    fresh.Build({1000, 1000}, 2, [&] { draw(fresh, true); });

    ASSERT_EQ(seen.atlas.Size(), fresh.atlas.Size());
    const std::vector<Atlas::Upload> uploads = seen.atlas.TakeUploads();
    const std::vector<Atlas::Upload> expected = fresh.atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), expected.size());
    for (size_t i = 0; i < uploads.size(); ++i) {
        EXPECT_EQ(glm::ivec2(uploads[i].x, uploads[i].y), glm::ivec2(expected[i].x, expected[i].y)) << i;
        EXPECT_EQ(uploads[i].bitmap.pixels, expected[i].bitmap.pixels) << i;
    }
    ASSERT_EQ(seen.Vertices().size(), fresh.Vertices().size());
    EXPECT_EQ(std::memcmp(seen.Vertices().data(), fresh.Vertices().data(), std::span(seen.Vertices()).size_bytes()), 0);
}

TEST(Atlas, AFrameThatDoesNotFitIsStillDrawnWholeWithinTheBudget) {
    const TestPictures pictures;
    constexpr int kPictures = 24;
    DrawList list;
    // At scale 2 each picture wants 1000 by 1000 pixels. That makes 24 million for the 24, while
    // an atlas of 4096 by 4096 has under 17 million, so they fit only with less detail.
    list.Build({1000, 1000}, 2, [&] {
        for (int i = 0; i < kPictures; ++i) {
            Shape(list, {}, Artwork::Find("test/block@" + std::to_string(i)), {{0, 0}, {500, 500}}).Draw({});
        }
    });
    // Four vertices for each picture, so none was left out for lack of room.
    EXPECT_EQ(list.Vertices().size(), 4u * kPictures);
    EXPECT_EQ(list.atlas.Size(), glm::ivec2(4096));
    EXPECT_LT(list.atlas.Detail(), 1);
}

/// What a sliced picture's vertices show: their bounds, where patches meet along x, and the texture area used.
struct Slicing {
    // Starts inside out, so that the first vertex sets both corners.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    std::vector<float> edges;
    Rect uv{Vec2(1e9f), Vec2(-1e9f)};
};

Slicing SlicingOf(std::span<const DrawList::Vertex> vertices) {
    Slicing seen;
    for (const DrawList::Vertex& vertex : vertices) {
        seen.bounds = {glm::min(seen.bounds.min, vertex.position), glm::max(seen.bounds.max, vertex.position)};
        // Texture coordinates are stored as 16-bit fractions, with 65535 standing for 1.
        const Vec2 uv = Vec2(vertex.uv.u, vertex.uv.v) / 65535.f;
        seen.uv = {glm::min(seen.uv.min, uv), glm::max(seen.uv.max, uv)};
        // Compares exactly, so patches that meet must share the very same x. Two that were merely
        // close would show up as an extra edge.
        if (std::ranges::find(seen.edges, vertex.position.x) == seen.edges.end())
            seen.edges.push_back(vertex.position.x);
    }
    std::ranges::sort(seen.edges);
    return seen;
}

TEST(Shape, ASlicedPictureIsSlicedAfreshWhenItsAreaBordersOrAtlasChange) {
    const TestPictures pictures;
    const Artwork& frame = *Artwork::Find("test/frame");
    DrawList list;
    const auto slice = [&](const Rect& area, float borderScale) {
        // The same list is used for each slicing, so a result kept from an earlier call would show
        // in the next.
        list.Build({1000, 1000}, 1, [&] { Shape(list, {}, &frame, area, borderScale).Draw({.tint = kWhite}); });
        return SlicingOf(list.Vertices());
    };
    // Drawn at one bitmap pixel to each of its own, the frame's raster is the one that the artwork hands out at 1.
    const auto within = [&](const Rect& uv) {
        const Rect raster = frame.Rasterized(list.atlas, 1).value().uv;
        // One step of the 16-bit coordinates, to allow for rounding. The corners are sorted below
        // because a raster's rectangle may run backwards.
        const Vec2 slack(1.f / 65535);
        return Encloses({glm::min(raster.min, raster.max) - slack, glm::max(raster.min, raster.max) + slack}, uv);
    };

    const Slicing wide = slice({{0, 0}, {300, 120}}, 1);
    EXPECT_EQ(wide.bounds.max, Vec2(300, 120));
    // The borders are 30 wide: 300 - 30 gives 270, and only the middle patch stretches.
    EXPECT_THAT(wide.edges, ElementsAre(0, 30, 270, 300));
    EXPECT_TRUE(within(wide.uv));

    const Slicing narrow = slice({{0, 0}, {200, 120}}, 1);
    EXPECT_EQ(narrow.bounds.max, Vec2(200, 120));
    EXPECT_THAT(narrow.edges, ElementsAre(0, 30, 170, 200));

    // The doubled border scale makes the borders 60 wide, so the right one begins at 200 - 60 =
    // 140.
    EXPECT_THAT(slice({{0, 0}, {200, 120}}, 2).edges, ElementsAre(0, 60, 140, 200));

    // A larger atlas holds the same raster at other texture coordinates. It grows once it has run out of room.
    const glm::ivec2 size = list.atlas.Size();
    // A bitmap as large as the whole atlas cannot fit beside the frame. The failed attempt makes
    // the next StartAgain enlarge the atlas.
    EXPECT_FALSE(list.atlas.Add(Bitmap(size.x, size.y)));
    list.atlas.StartAgain();
    ASSERT_NE(list.atlas.Size(), size);
    const Slicing regrown = slice({{0, 0}, {200, 120}}, 1);
    EXPECT_NE(regrown.uv.max, narrow.uv.max);
    EXPECT_TRUE(within(regrown.uv));
}

TEST(Shape, SlicingsOfDrawListsThatShareARasterPlaceAreKeptApart) {
    const TestPictures pictures;
    // Its borders are 10 wide where those of "test/frame" are 30, so the edges tell which
    // picture's slicing was used.
    pictures.Add("thin",
                 R"(width="90" height="90" data-slice="10 10 10 10"><rect width="90" height="90" fill="#ff0000"/>)");
    // The frame's vertices come after those of the picture drawn before it, if any.
    const auto slice = [](DrawList& list, const char* name, const char* before = nullptr) {
        size_t first = 0;
        list.Build({1000, 1000}, 1, [&] {
            if (before) Shape(list, {}, Artwork::Find(before), {{0, 0}, {100, 100}}).Draw({.tint = kWhite});
            // Taken inside the callback, when the picture before has added its vertices and the
            // sliced one has not.
            first = list.Vertices().size();
            Shape(list, {}, Artwork::Find(name), {{0, 0}, {200, 120}}, 1).Draw({.tint = kWhite});
        });
        return SlicingOf(std::span(list.Vertices()).subspan(first));
    };

    DrawList first;
    const Slicing frame = slice(first, "test/frame");
    EXPECT_THAT(frame.edges, ElementsAre(0, 30, 170, 200));

    // A picture of the same size, first in a fresh atlas of the same size, lies where the frame lies.
    DrawList second;
    const Slicing thin = slice(second, "test/thin");
    // The case is only reached if both rasters lie in the same place. A slicing looked up by place
    // alone would then return the frame's edges, 30 and 170.
    ASSERT_EQ(thin.uv.min, frame.uv.min);
    EXPECT_THAT(thin.edges, ElementsAre(0, 10, 190, 200));

    // The frame after another picture lies elsewhere in an atlas of the same size.
    DrawList third;
    const Slicing moved = slice(third, "test/frame", "test/block");
    ASSERT_EQ(third.atlas.Size(), first.atlas.Size());
    const Rect raster = Artwork::Find("test/frame")->Rasterized(third.atlas, 1).value().uv;
    // The picture drawn first has taken the corner, so coordinates kept from the first list would
    // point into the wrong raster.
    EXPECT_NE(moved.uv.min, frame.uv.min);
    const Vec2 slack(1.f / 65535);
    EXPECT_TRUE(
        Encloses({glm::min(raster.min, raster.max) - slack, glm::max(raster.min, raster.max) + slack}, moved.uv));
}

}  // namespace
}  // namespace engine

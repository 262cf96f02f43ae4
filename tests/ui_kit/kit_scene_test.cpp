// One scene that puts the kit, text, scrolling, masks and particles together. To look at it, run the test with
// ZOLVANE_KIT_SHOT naming a PNG file.

#include "engine/particles/particle_system.h"
#include "engine/platform/offscreen.h"
#include "support/stage.h"
#include "ui_kit/kit.h"

namespace zolvane {
namespace {

using namespace kit;

// The constructor builds the whole scene and lets it run for a second, so a test body starts with
// a settled picture. The builders below note the nodes that the test measures in lines, portrait,
// sparks and rows as they go.
class KitScene : public Stage {
protected:
    static constexpr int kWidth = 563;
    static constexpr int kHeight = 1218;

    KitScene() {
        Screen::FitTo({kWidth, kHeight});
        // Braced lists are evaluated from left to right, so lines and rows fill in the order
        // written here. The test relies on this when it picks a line or a shelf by its index.
        const Node dialog = Dialog().Holds({
            Row("Counters").Holds({Worded(Counter("Coins", "currency/soft"), "1,250"), Bar("Life", Tone::Green, 480)}),
            Words("Deals <color=#ffc531>25 damage</color> to <size=130%>all</size> foes"),
            Words("Наносит <color=#5fd34a>25 урона</color> всем врагам"),
            Words("造成<color=#3d9bf0>25点伤害</color> ダメージ 피해"),
            Showcase().Holds({Portrait(), Sparks()}),
            ScrollList("Shelves", Node("Content").Column(kGap).FitHeight().Holds({Shelf(), Shelf(), Shelf(), Shelf()}))
                .Size(kDialogContentWidth, 600),
            Worded(TextButton("Claim", Tone::Gold, ""), "Claim"),
            CloseCross(),
        });
        dialog.Inner("Title").Get<Text>()->SetText("The kit");
        OverlayCanvas("Canvas").Holds({Backdrop("Sky", kBlue, kNight), dialog}).Under(Scenes::Root());
        // Long enough for the sparks to be in the air: at 20 a second, living 0.6 to 0.9 seconds,
        // some 12 to 18 are alive at a time.
        Wait(1);
    }

    // Sets the text of a finished node and hands the same node back, so that it can stand inside a
    // Holds list.
    static Node Worded(const Node& node, std::string text) {
        node.Get<Text>()->SetText(std::move(text));
        return node;
    }

    Node Words(std::string text) { return Label("Words", kBody, std::move(text)).Width(kDialogContentWidth).As(lines); }

    // The fill covers the whole square, and the disc's mask is what keeps it out of the corners.
    // The test counts its colour in both places.
    Node Portrait() {
        return Icon("Portrait", "fx/disc", 300)
            .With<Mask>()
            .As(portrait)
            .Holds({Backdrop("Fill", kLeaf), Icon("Bag", "icons/bag", 300).At(0, -70)});
    }

    Node Sparks() {
        const Node node = Node("Sparks").At(290, 0);
        sparks = node.Add<ParticleSystem>();
        sparks->style = {.sprite = Sprite("fx/star"),
                         .color = kGold,
                         .otherColor = kWhite,
                         .rate = 20,
                         .loop = true,
                         .lifetime = {0.6f, 0.9f},
                         .size = {30, 70},
                         .speed = {80, 160}};
        return node;
    }

    // A sideways list, to be nested in the upright one. FitWidth lets the row grow with its cards,
    // one for each tone, which gives the list something to scroll.
    Node Shelf() {
        const Node cards = Node("Cards").Row(kGap).FitWidth();
        for (const Tone tone : EnumValues<Tone>())
            cards.Holds({Card(EnumName(tone), tone).Size(220).Holds({Icon("Icon", "currency/soft", 140)})});
        return ScrollList("Shelf", cards, Axis::Horizontal).Size(kDialogContentWidth, 230).As(rows);
    }

    Bitmap Shot() { return offscreen.Capture(kWidth, kHeight); }

    /// How many pixels within a rectangle of the virtual screen have that colour.
    static int PixelsOf(const Bitmap& shot, Color color, Vec2 min, Vec2 max) {
        const float scale = kHeight / Screen::kHeight;
        // Colour parts run from 0 to 1 and bytes to 255, with a slack of just under 4: a wanted
        // 0.5 is 127.5 and takes the bytes 124 to 131.
        const auto near = [](int byte, float wanted) { return std::abs(byte - wanted * 255) < 4; };
        int count = 0;
        for (int y = FloorToInt(min.y * scale); y < FloorToInt(max.y * scale); ++y) {
            for (int x = FloorToInt(min.x * scale); x < FloorToInt(max.x * scale); ++x) {
                // The virtual screen counts y upwards and the picture counts its rows downwards,
                // so y = 0 reads row 1217.
                const Pixel pixel = shot.At(x, kHeight - 1 - y);
                count += near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b);
            }
        }
        return count;
    }

    Offscreen offscreen;
    std::vector<Ref<Object>> lines;
    Ref<Object> portrait;
    Ref<ParticleSystem> sparks;
    std::vector<Ref<ScrollView>> rows;
};

TEST_F(KitScene, DrawsEveryScriptAMaskParticlesAndNestedLists) {
    const Vec2 grip = rows.at(1)->object->WorldRect().Center();
    const Vec2 before = rows.at(1)->content->WorldRect().min;
    // Drags the second shelf 300 units to the left. Its content must follow by more than 200 while
    // its height stays put, so the inner list took the drag and the outer one did not.
    Drag(grip, grip - Vec2(300, 0));
    EXPECT_LT(rows.at(1)->content->WorldRect().min.x, before.x - 200);
    EXPECT_FLOAT_EQ(rows.at(1)->content->WorldRect().min.y, before.y) << "the outer list stays";

    const Bitmap shot = Shot();
    if (const char* file = std::getenv("ZOLVANE_KIT_SHOT")) shot.SavePng(file);

    for (int index = 0; const Color marked : {kGold, kLeaf, kBlue}) {
        const auto line = lines.at(index++)->WorldRect();
        EXPECT_GT(PixelsOf(shot, marked, line.min, line.max), 50) << "line " << index;
    }

    const auto frame = portrait->WorldRect();
    EXPECT_GT(PixelsOf(shot, kLeaf, frame.min, frame.max), 1000);
    // The top right 30 by 30 units lie inside the square but outside the disc.
    EXPECT_EQ(PixelsOf(shot, kLeaf, frame.max - Vec2(30), frame.max), 0) << "the mask cuts the corner off";

    // No time is stepped between the two shots, so the cleared particles are the only change this
    // test makes to the picture.
    sparks->Clear();
    EXPECT_FALSE(Shot().pixels == shot.pixels) << "the sparks were drawn";
}

}  // namespace
}  // namespace zolvane

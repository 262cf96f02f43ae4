#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/test_pictures.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/node.h"
#include "engine/ui/text.h"
#include "support/stage.h"

namespace engine {
namespace {

std::string Shown(const RichText& text) {
    std::u32string codes;
    for (const RichText::Character& character : text.characters) codes += character.picture ? U'@' : character.code;
    return EncodeUtf8(codes);
}

TextLayout Set(std::string_view text, const TextFrame& frame = {}) {
    return TextLayout(RichText::Parse(text, 50), frame);
}

float WidthOf(std::string_view text) {
    return Set(text).Area().Width();
}

TEST(RichText, ReadsTagsAndLeavesEverythingElseAsText) {
    const TestPictures pictures;
    RichText::SetSpriteAlias("Coin", "test/disc");
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><br><I>b", "a\nb"},
        {"</color>a</size>", "a"},
        {"1 < 2 > 0 <3", "1 < 2 > 0 <3"},
        {"<<color=red>a", "<a"},
        {"<blink>a</blink>", "<blink>a</blink>"},
        {"<color=#12><size=big><>", "<color=#12><size=big><>"},
        {"5<sprite name=Coin><sprite name=\"Coin\"><sprite name=test/block>", "5@@@"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(RichText::Parse(text, 50)), shown);
    EXPECT_EQ(Shown(RichText::Literal("<size=999>me", 50)), "<size=999>me");
}

TEST(RichText, TagsNestAndMayCloseInAnyOrder) {
    const auto text = RichText::Parse(
        "<color=#f00><size=50%>a<color=\"#00FF0080\"><size=+10>b</color>c</color></size>d<voffset=0.2em><size=8>e", 50);
    const auto at = [&](size_t i) { return text.characters.at(i).lettering; };
    EXPECT_EQ(at(0).color, kRed);
    EXPECT_EQ(at(0).size, 25);
    EXPECT_EQ(at(1).color, kGreen.WithAlpha(128 / 255.f));
    EXPECT_EQ(at(2).color, kRed);
    EXPECT_EQ(at(2).size, 60);
    EXPECT_EQ(at(3).color, std::nullopt);
    EXPECT_EQ(at(3).size, 25);
    EXPECT_EQ(at(4).size, 8);
    EXPECT_EQ(at(4).rise, 5);
}

TEST(Font, HasTheLettersOfEveryLanguage) {
    for (const char32_t code : std::u32string_view(U"Aßçñõœ€×…ЖёЯ한글繁體鬱あア漢！")) {
        EXPECT_TRUE(Font::GlyphFor(code).Exists()) << static_cast<int>(code);
    }
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    const struct {
        const char* text;
        const char* justFits;
        const char* widestLine;
        int lines;
        const char* language = "EN";
    } cases[] = {
        {"mmm ii mm", "mmm ii m", "mmm ii", 2},
        {"mmm   mmm", "mmm", "mmm", 2},
        {"mm\n\ni", "mmmm", "mm", 3},
        {"mmmmm", "mm", "mm", 3},
        {"日本語日本語日", "日本語", "日本語", 3},
        // Words are whole, and the kana that end them stay with them: a particle, an inflection, a word in katakana.
        {"冒険ごとに1回", "冒険ごとに1", "冒険ごとに", 2},
        {"ここに置いてキープ", "ここに置", "ここに", 3},
        {"アカウントを選択", "アカウントを選", "アカウントを", 2},
        // A compound verb is one word, but a particle after a single letter still ends its phrase.
        {"ここで着せ替え", "ここで着せ替", "着せ替え", 2},
        {"手に入れよう", "入れよう", "入れよう", 2},
        // So are the parts of a compound noun, and a stem with the katakana after it.
        {"空きマスを最大体力に", "空きマスを最大", "空きマスを", 2},
        {"今は空きマスに", "今は空きマ", "空きマスに", 2},
        // Even in a Japanese text written in Han alone.
        {"攻撃速度、追加戦利品", "攻撃速度、追加戦利", "追加戦利品", 2, "JA"},
        // A name that the dictionary lacks comes apart into single letters, which stay together.
        {"冬日芙蕾雅森林", "冬日芙蕾", "芙蕾雅", 3},
        // A short last phrase does not stand alone.
        {"ヒーローとアイテムとスキンも多数。", "ヒーローとアイテムとスキンも", "ヒーローとアイテムと", 2},
        {"放在这里留待以后", "放在这里留", "放在这里", 2},
        {"日本語。", "日本語", "日本", 2},
        // Nor does a number that ends the text, nor the particle after a number begin a line.
        {"爆発ごとの追加ヒット：1。", "爆発ごとの追加ヒット：", "追加ヒット：1。", 2},
        {"回避するたびダメージ+5%（最大100%）。", "回避するたびダメージ+5%（最大", "回避するたびダメージ+5%", 2},
        {"ダメージの60%を返す", "ダメージの60%", "60%を返す", 2},
        // Zero-width spaces mark the phrases of a text written without spaces, which then stay whole.
        {"日本\u200b語日本\u200b語", "日本語", "語日本", 3},
        {"Prêt !", "Prêt !", "Prêt !", 1},
        {"i mm !", "i mmi", "mm !", 2},
    };
    for (const auto& [text, justFits, widestLine, lines, language] : cases) {
        Font::SetLanguage(language);
        const TextLayout layout = Set(text, {.size = {WidthOf(justFits) + 1, 0}, .wrap = true});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_NEAR(layout.Area().Width(), WidthOf(widestLine), 1) << text;
    }
    Font::SetLanguage("EN");
}

TEST(TextLayout, ShrinksJustEnoughAndRatherThanSplitAWord) {
    const float width = WidthOf("Verbesserungen");
    const auto fitted = [](std::string_view text, Vec2 size) {
        return Set(text, {.size = size, .wrap = true, .smallestScale = 0.5f});
    };
    EXPECT_EQ(fitted("Verbesserungen", Set("Verbesserungen").Area().Size()).Scale(), 1);
    EXPECT_NEAR(fitted("Verbesserungen", {width * 0.8f, 500}).Scale(), 0.8f, 0.01f);
    EXPECT_EQ(fitted("Verbesserungen", {width * 0.3f, 500}).Scale(), 0.5f);

    // Nor leave a number alone on the last line, where the words before it cannot go down with it.
    const float justShort = WidthOf("追加ヒット：1。") * 0.95f;
    EXPECT_NEAR(fitted("爆発ごとの追加ヒット：1。", {justShort, 500}).Scale(), 0.95f, 0.01f);

    const TextLayout paragraph = fitted("one two three four five six seven eight", {300, 130});
    EXPECT_LE(paragraph.Area().Height(), 138);
    EXPECT_GT(paragraph.Scale(), 0.6f);
}

TEST(TextLayout, FindsTheLinkUnderAPoint) {
    const TextLayout layout = Set("see <link=\"terms\">this</link>", {.size = {1000, 200}, .alignment = {1, 1}});
    EXPECT_EQ(layout.LinkAt({990, 170}), "terms");
    EXPECT_EQ(layout.LinkAt({layout.Area().min.x + 5, 170}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({990, 100}), std::nullopt);
}

// A layout keeps the places of its glyphs in the atlas from one frame to the next, which must never show.
TEST(TextLayout, DrawsAsAFreshLayoutDoesOnceTheAtlasSizeOrEdgeChanged) {
    const RichText text = RichText::Parse("Kept <i>89</i>", 50);
    const TextLayout kept(text, {});
    DrawList list;
    const auto draw = [&](const TextLayout& layout, float scale, float outline, float rim) {
        list.Build({1000, 1000}, 1, [&] {
            layout.Draw(list, Placed({500, 500}, Vec2(scale)), kWhite, {.outline = outline, .rim = rim},
                        {.tint = kWhite});
        });
        const auto& vertices = list.Vertices();
        std::vector<std::array<int, 4>> seen;
        for (const DrawList::Vertex& vertex : vertices) {
            seen.push_back(
                {RoundToInt(vertex.position.x * 100), RoundToInt(vertex.position.y * 100), vertex.uv.u, vertex.uv.v});
        }
        return seen;
    };
    const auto drawsAsFresh = [&](float scale, float outline, float rim = 0) {
        const auto shown = draw(kept, scale, outline, rim);
        const bool same = !shown.empty() && shown == draw(TextLayout(text, {}), scale, outline, rim);
        // Once more, now that the atlas holds all that it needs, for the layout to keep what it finds.
        draw(kept, scale, outline, rim);
        return same;
    };

    EXPECT_TRUE(drawsAsFresh(1, 0.1f));
    EXPECT_TRUE(drawsAsFresh(3, 0.1f)) << "larger on screen";
    EXPECT_TRUE(drawsAsFresh(3, 0.2f)) << "a wider outline";
    EXPECT_TRUE(drawsAsFresh(3, 0.2f, 0.1f)) << "a rim";
    EXPECT_TRUE(drawsAsFresh(3, 0.2f, 0.05f)) << "a narrower rim";
    // A bitmap that cannot fit fills the atlas, which starts again larger for the next frame.
    EXPECT_FALSE(list.atlas.Add(Bitmap(Atlas::kLargestBitmap, Atlas::kLargestBitmap)));
    EXPECT_TRUE(drawsAsFresh(3, 0.2f)) << "the atlas started again";
}

// Where a layout's glyphs are, as drawn at a density: positions in hundredths and atlas coordinates.
std::vector<std::array<int, 4>> Drawn(const TextLayout& layout, float density) {
    DrawList list;
    list.Build({1000, 1000}, density, [&] { layout.Draw(list, Placed({100, 100}, Vec2(1)), kWhite, {}, {}); });
    std::vector<std::array<int, 4>> seen;
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        seen.push_back(
            {RoundToInt(vertex.position.x * 100), RoundToInt(vertex.position.y * 100), vertex.uv.u, vertex.uv.v});
    }
    return seen;
}

class TextSetting : public Stage {
protected:
    ~TextSetting() override { Font::SetLanguage("EN"); }

    TestPictures pictures;
};

// Texts that ask for a layout made from the same things share the work of making it, which must never show: a text
// with anything that shapes its layout otherwise is set as if it were the only one.
TEST_F(TextSetting, ATextIsSetAsIfNoOtherTextHadBeenSetBeforeIt) {
    // What a text is set from, and the frame that its settings make of its rectangle.
    struct Made {
        std::string text = "<sprite=coin> Dawn <b>今日</b> <size=70%>to dusk";
        bool literal = false;
        float fontSize = 50;
        Vec2 size{420, 300};
        TextFrame frame{.size = {420, 300}, .wrap = true};
        float density = 1;
    };
    const std::pair<const char*, std::function<void(Text&, Made&)>> changes[] = {
        {"the same", [](Text&, Made&) {}},
        {"another string", [](Text& text, Made& made) { text.SetText(made.text = "Dawn to <b>dusk"); }},
        {"tags not read", [](Text& text, Made& made) { text.SetLiteralText(made.text), made.literal = true; }},
        {"a larger font", [](Text& text, Made& made) { text.fontSize = made.fontSize = 60; }},
        {"a narrower rectangle", [](Text&, Made& made) { made.size.x = made.frame.size.x = 300; }},
        {"no wrapping", [](Text& text, Made& made) { text.wrap = made.frame.wrap = false; }},
        {"aligned left", [](Text& text, Made& made) { text.hAlign = HAlign::Left, made.frame.alignment.x = 0; }},
        {"wider lines", [](Text& text, Made& made) { text.lineSpacing = made.frame.lineSpacing = 1.5f; }},
        {"shrinking into a low rectangle",
         [](Text& text, Made& made) {
             text.minFontSize = 20;
             made.size.y = made.frame.size.y = 60;
             made.frame.smallestScale = 0.4f;
         }},
        {"in Chinese", [](Text&, Made&) { Font::SetLanguage("ZH-TW"); }},
        {"another picture for the sprite", [](Text&, Made&) { RichText::SetSpriteAlias("coin", "test/doll"); }},
        {"denser on screen", [](Text&, Made& made) { made.density = 2; }},
    };
    for (const auto& [what, change] : changes) {
        RichText::SetSpriteAlias("coin", "test/disc");
        Font::SetLanguage("EN");
        Made made;
        const auto set = [&](Text& text) {
            text.fontSize = made.fontSize;
            text.SetText(made.text);
        };
        const Node first = Node("First").With<Text>(set).Under(Scenes::Root());
        const Node second = Node("Second").With<Text>(set).Under(Scenes::Root());
        // The first text is drawn, as a text on screen would be, before the second is set.
        const std::vector shownFirst = Drawn(first.Get<Text>()->LayoutIn(made.size), made.density);
        change(*second.Get<Text>(), made);

        const TextLayout& shared = second.Get<Text>()->LayoutIn(made.size);
        const auto read = made.literal ? RichText::Literal : RichText::Parse;
        const TextLayout fresh(read(made.text, made.fontSize), made.frame);
        EXPECT_EQ(shared.Area().min, fresh.Area().min) << what;
        EXPECT_EQ(shared.Area().max, fresh.Area().max) << what;
        EXPECT_EQ(shared.Scale(), fresh.Scale()) << what;
        EXPECT_EQ(Drawn(shared, made.density), Drawn(fresh, made.density)) << what;
        if (std::string_view(what) != "the same") EXPECT_NE(Drawn(fresh, made.density), shownFirst) << what;
    }
}

}  // namespace
}  // namespace engine

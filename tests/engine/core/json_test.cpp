/*
 * Checks that structs go to JSON text and back through the fields they declare, and how options
 * change both directions. The types up front cover the cases: a base with fields, enums, optional
 * and shared values, keys that differ only in case, and a type chosen by the data. Plain reading
 * forgives loose documents and strict reading names the path of what is wrong; LoadData reads
 * strictly and puts the file name before that path.
 */
#include "engine/core/json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/platform/assets.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Foot follows Hand as 6, so the values differ from the positions and mixing up the two would
// show.
NAMED_ENUM(Slot, Head, Hand = 5, Foot);

struct Gear {
    int level = 1;
    Slot slot = Slot::Head;
    JSON_FIELDS(level, slot);
};

struct Versioned {
    int version = 0;
    JSON_FIELDS(version);
};

struct Save : Versioned {
    std::string name;
    float speed = 0;
    bool seen = false;
    std::vector<Gear> gear;
    std::optional<std::vector<int>> stash;
    OrderedMap<Slot, int> worn;
    Shared<Gear> favourite;
    JSON_FIELDS_WITH_BASE(Versioned, name, speed, seen, gear, stash, worn, favourite);
};

struct Row {
    int world = 0;
    int waves = 0;
    std::string title;
    OrderedMap<std::string, Json> extra;

    // Serves reading and writing alike. Total is worked out when written; when read it is dropped,
    // and does not land in extra either. The 99 in the test below therefore comes back as 0 + 10.
    void Fields(JsonFields& f) {
        f("w", world);
        f("W", waves);
        f("NO", title);
        f.WriteOnly("Total", world + waves);
        f.Extra(extra);
    }
};

struct Shape {
    virtual ~Shape() = default;
};

struct Circle : Shape {
    std::string type;
    float radius = 0;
    JSON_FIELDS(type, radius);
};

// Chosen by overload for a pointer to the base. It looks at type first and then reads the same
// object again as the type it names. Circle declares type as a field too, or strict reading would
// call it unknown.
void ReadJson(const JsonReader& in, Shared<Shape>& shape) {
    if (in.Member("type").As<std::string>() != "circle") in.Fail("unknown type");
    shape = in.As<Shared<Circle>>();
}

TEST(Json, WritesEachTextForm) {
    Save save;
    save.speed = 0.1f;
    save.worn = {{Slot::Foot, 0}, {Slot::Head, 2}};
    EXPECT_EQ(ToJson(save), R"({"version":0,"name":"","speed":0.1,"seen":false,"gear":[],"stash":null,)"
                            R"("worn":{"Foot":0,"Head":2},"favourite":null})");
    // Zero, false and null members go, but the empty name and the empty list stay. So does the 0
    // under Foot, which is an entry of a map and not a member.
    EXPECT_EQ(ToJson(save, {.omitDefaults = true}), R"({"name":"","speed":0.1,"gear":[],"worn":{"Foot":0,"Head":2}})");
    EXPECT_EQ(ToJson(Save(), {.omitNulls = true}),
              R"({"version":0,"name":"","speed":0.0,"seen":false,"gear":[],"worn":{}})");
    EXPECT_EQ(ToJson(std::vector{Gear{2, Slot::Hand}}, {.indented = true, .enumsByName = true}),
              "[\n  {\n    \"level\": 2,\n    \"slot\": \"Hand\"\n  }\n]");
}

TEST(Json, PopulatingKeepsAbsentMembersAndReplacesPresentOnesWhole) {
    Save save;
    save.name = "kept";
    save.gear = {{7, Slot::Foot}, {8, Slot::Foot}};
    save.worn = {{Slot::Head, 1}};
    // A second owner of the old object, to show that reading puts a new Gear in its place and
    // leaves the shared one at level 9.
    const Shared<Gear> before = save.favourite = MakeShared<Gear>(9);

    // The text opens with a UTF-8 byte order mark, which the reader has to skip.
    PopulateFromJson(
        "\xEF\xBB\xBF"
        R"({"gear": [{"slot": 5}], "worn": null, "stash": [], "favourite": {}})",
        save);
    EXPECT_EQ(save.name, "kept");
    // The element starts from the defaults: its level is 1, not the 7 that stood in the same place
    // before.
    EXPECT_EQ(ToJson(save.gear), R"([{"level":1,"slot":5}])");
    EXPECT_TRUE(save.worn.empty());
    EXPECT_TRUE(save.stash.has_value());
    EXPECT_EQ(save.favourite->level, 1);
    EXPECT_EQ(before->level, 9);
}

TEST(Json, MatchesKeysExactlyBeforeIgnoringCaseAndCollectsTheRest) {
    // W would also fit w, which is declared first, if case were ignored from the start. The exact
    // match wins, so world stays 0, while no finds NO on the second try.
    const Row row = FromJson<Row>(R"({"z": 1.5, "W": 10, "no": "title", "Total": 99, "a": "x"})");
    EXPECT_EQ(row.world, 0);
    EXPECT_EQ(ToJson(row), R"({"w":0,"W":10,"NO":"title","Total":10,"z":1.5,"a":"x"})");
    EXPECT_EQ(FromJson<Row>(R"({"no": "title"})", {.exactKeys = true}).title, "");
}

TEST(Json, OnlyStrictReadingRefusesLooseDocuments) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"version": "3"})", "version: expected a whole number"},
        {R"({"seen": "true"})", "seen: expected true or false"},
        {R"({"name": 12})", "name: expected a text"},
        {R"({"Speed": 1})", "Speed: unknown member"},
        {R"({"gear": [{}, {"slot": "hand"}]})", "gear[1].slot: \"hand\" is not one of Head, Hand, Foot"},
        {R"({"favourite": {"slot": 40}})", "favourite.slot"},
    };
    for (const auto& [text, message] : cases) {
        // Loose reading accepts the same text that strict reading refuses, so what is checked is
        // the strict option and not plain damage.
        EXPECT_NO_THROW(FromJson<Save>(text)) << text;
        EXPECT_THAT([&] { FromJson<Save>(text, {.strict = true}); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST(Json, RefusesDamagedDocuments) {
    for (const char* text : {"", "null", "[]", "{} {}", R"({"name": "cut)", R"({"version": 1.5})", R"({"gear": {}})",
                             R"({"version": 3000000000})", R"({"worn": {"Tail": 1}})", R"({"favourite": 3})"}) {
        EXPECT_THROW(FromJson<Save>(text), JsonError) << text;
    }
    // Brackets nested this deep would exhaust the stack of a parser that recursed without a limit;
    // here they must end in an ordinary error.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
}

TEST(Json, WhateverIsWrittenReadsBack) {
    Save save;
    // The last byte is not valid UTF-8, so it comes back as the replacement character while the
    // rest survives unchanged.
    save.name = "\"\\\n\x01é\xFF";
    save.speed = INFINITY;
    const Save read = FromJson<Save>(ToJson(save));
    EXPECT_EQ(read.name, "\"\\\n\x01é\uFFFD");
    EXPECT_EQ(read.speed, INFINITY);

    const auto expectRoundTrip = [](auto value) { EXPECT_TRUE(FromJson<decltype(value)>(ToJson(value)) == value); };
    expectRoundTrip(std::vector{1e-20f, 16777216.0f, -0.3f, 3e38f});
    // The value is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through
    // one.
    expectRoundTrip(std::map<int, std::int64_t>{{-1, 9'007'199'254'740'993}});
    expectRoundTrip(Vec3(1, -2.5f, 3));
    expectRoundTrip(Color::Hex(0x0a8fd8, 0.2f));
    expectRoundTrip(DateTime(2026, 1, 31, 18, 5, 0, DateTimeKind::Utc).AddMilliseconds(250));
}

TEST(Json, DesignerDataIsReadThroughOverloadsAndErrorsNameTheFile) {
    const TempFolder assets;
    assets.Write("data/good.json", R"([{"type": "circle", "radius": 2}])");
    assets.Write("data/bad.json", R"([{"type": "circle", "raduis": 2}])");
    Assets::SetRoot(assets.Path());
    using Shapes = std::vector<Shared<Shape>>;
    EXPECT_EQ(LoadData<Shapes>("data/good").at(0).As<Circle>()->radius, 2);
    // The misspelt key is refused instead of leaving the radius at 0 unnoticed.
    EXPECT_THAT([] { LoadData<Shapes>("data/bad"); },
                ThrowsMessage<JsonError>("assets/data/bad.json: [0].raduis: unknown member"));
    EXPECT_THAT(Assets::List("data", ".json"), ElementsAre("data/bad.json", "data/good.json"));
    // The root is shared by the whole process and must not go on pointing at this test's folder.
    Assets::SetRoot("");
}

}  // namespace
}  // namespace engine

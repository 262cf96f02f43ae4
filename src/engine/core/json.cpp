/*
 * Reads records from parsed JSON and writes them back, with one listing function per record
 * driving both directions. Read runs that function through Take, once or twice, while Write runs
 * it once through Put; the mode held in JsonFields decides what a call does. Readers are linked to
 * their parents by pointer, so a failure deep inside can spell out its path in the JsonError it
 * throws.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <charconv>

#include "engine/core/strings.h"
#include "engine/platform/assets.h"

namespace engine {
namespace {

/// Calls one of the value's As functions, adding the reader's place to its error.
template <class Getter>
decltype(auto) Get(const JsonReader& in, Getter getter) {
    try {
        return (in.Value().*getter)();
    } catch (const JsonError& error) {
        in.Fail(error.what());
    }
}

/// The same for a scalar, where null counts as 0 or false and strict reading wants a value of the very kind.
template <class T>
T GetScalar(const JsonReader& in, T (Json::*getter)() const, bool isOfKind, std::string_view description) {
    // Null is not of the kind either, so strict reading refuses it here before it can turn into 0
    // or false.
    if (in.Options().strict && !isOfKind) in.Fail(fmt::format("expected {}", description));
    return in.IsNull() ? T() : Get(in, getter);
}

bool IsTypeDefault(const Json& value) {
    return value.IsNull() || (value.IsBool() && !value.AsBool()) || (value.IsNumber() && value.AsDouble() == 0);
}

int EnumValueOf(const JsonReader& in, const std::string& text, const EnumTable& table) {
    const bool strict = in.Options().strict;
    std::optional<int> value = table.ValueOf(text, !strict && !in.Options().exactKeys);
    // Digits are tried after the names. With members valued 0, 1 and 201, "201" passes even in
    // strict reading, while "7" passes only when not strict.
    if (!value) value = TryParseInt(text);
    if (value && (!strict || table.Has(*value))) return *value;

    std::vector<std::string_view> names;
    for (const EnumTable::Member& member : table.Members()) names.push_back(member.name);
    in.Fail(fmt::format("\"{}\" is not one of {}", text, Join(names, ", ")));
}

}  // namespace

JsonReader JsonReader::Member(std::string_view key) const {
    JsonReader member(value[key], options);
    member.parent = this;
    member.name = key;
    return member;
}

JsonReader JsonReader::Item(std::size_t position) const {
    if (position >= ItemCount()) Fail(fmt::format("expected at least {} items", position + 1));
    JsonReader item(value.Items()[position], options);
    item.parent = this;
    item.index = position;
    return item;
}

std::size_t JsonReader::ItemCount() const {
    return IsNull() ? 0 : Get(*this, &Json::Items).size();
}

const std::vector<Json::Member>& JsonReader::Members() const {
    static const std::vector<Json::Member> none;
    return IsNull() ? none : Get(*this, &Json::Members);
}

std::int64_t JsonReader::AsInteger(std::int64_t min, std::int64_t max) const {
    const std::int64_t number = GetScalar(*this, &Json::AsLong, value.IsNumber(), "a whole number");
    if (number < min || number > max) Fail(fmt::format("{} is out of range", number));
    return number;
}

int JsonReader::AsEnum(const EnumTable& table) const {
    if (value.IsString()) return EnumValueOf(*this, value.AsString(), table);
    const int number = As<int>();
    // A strict number goes the way of its own digits, 7 as "7", so that it must be the value of a
    // member.
    return options.strict ? EnumValueOf(*this, std::to_string(number), table) : number;
}

std::string JsonReader::Path() const {
    if (!parent) return "";
    // The outer path is built first: waves, then waves[2], then waves[2].enemy. The root's is
    // empty, which is why a first name gets no dot.
    const std::string outer = parent->Path();
    if (index) return fmt::format("{}[{}]", outer, *index);
    return outer.empty() ? name : outer + "." + name;
}

void JsonReader::Fail(std::string_view problem) const {
    throw JsonError(parent ? fmt::format("{}: {}", Path(), problem) : std::string(problem));
}

void JsonFields::Read(const JsonReader& in, void* record, Lister list) {
    const std::vector<Json::Member>& members = in.Members();
    JsonFields fields(Mode::Listing, in.Options());
    fields.in = &in;
    fields.claimed.resize(members.size());
    fields.taken.resize(members.size());

    // "W" may stand in for a missing "w" only if no field is called "W", so that takes knowing all the keys first.
    if (!in.Options().strict && !in.Options().exactKeys) list(record, fields);
    // If the listing pass was skipped, claimed stays all false; Take does not consult it then,
    // since it matches exact keys only.
    fields.mode = Mode::Reading;
    list(record, fields);

    // The listing function has set extra by now. Clearing it drops entries from an earlier read.
    if (fields.extra) fields.extra->clear();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (fields.taken[i]) continue;
        // A record that collects extras accepts unknown members even in strict reading.
        if (fields.extra) {
            fields.extra->emplace(members[i].key, members[i].value);
        } else if (in.Options().strict) {
            in.Member(members[i].key).Fail("unknown member");
        }
    }
}

std::optional<JsonReader> JsonFields::Take(std::string_view key) {
    const std::vector<Json::Member>& members = in->Members();
    std::size_t at = std::ranges::find(members, key, &Json::Member::key) - members.begin();
    if (mode == Mode::Listing) {
        // Noting the key is all this pass does; returning nothing keeps the field from being read.
        if (at < members.size()) claimed[at] = true;
        return std::nullopt;
    }
    if (at == members.size() && !options.strict && !options.exactKeys) {
        // Skipping taken members keeps the looser match from reusing one that another field has
        // read. If the document has only "W" and the record lists "w" and "W", the claim leaves it
        // to "W" and "w" stays untouched.
        at = 0;
        while (at < members.size() && (claimed[at] || taken[at] || !EqualsIgnoreCase(members[at].key, key))) ++at;
    }
    if (at == members.size()) return std::nullopt;
    taken[at] = true;
    // The document's own spelling of the key is passed on, so that is what an error path shows.
    return in->Member(members[at].key);
}

Json JsonFields::Write(const JsonOptions& options, void* record, Lister list) {
    JsonFields fields(Mode::Writing, options);
    fields.out = Json::Object();
    list(record, fields);
    if (fields.extra) {
        // Set is called directly, not Put, so extras are written even when null or 0.
        for (const auto& [key, value] : *fields.extra) fields.out.Set(key, value);
    }
    return std::move(fields.out);
}

void JsonFields::Put(std::string_view key, Json value) {
    if ((options.omitNulls && value.IsNull()) || (options.omitDefaults && IsTypeDefault(value))) return;
    out.Set(key, std::move(value));
}

// Cuts the next name off the front of the caller's view, so calls must come in field order: "name,
// waves" yields name, leaves ", waves", then yields waves. At least one name must be left.
std::string_view JsonFields::NextName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

void JsonFields::ThrowUnwritable(std::string_view key) {
    throw JsonError(fmt::format("{} is of a type that has no WriteJson", key));
}

void ReadJson(const JsonReader& in, bool& value) {
    value = GetScalar(in, &Json::AsBool, in.Value().IsBool(), "true or false");
}

void ReadJson(const JsonReader& in, float& value) {
    value = GetScalar(in, &Json::AsFloat, in.Value().IsNumber(), "a number");
}

void ReadJson(const JsonReader& in, double& value) {
    value = GetScalar(in, &Json::AsDouble, in.Value().IsNumber(), "a number");
}

void ReadJson(const JsonReader& in, std::string& value) {
    const bool passesForText = !in.Options().strict && (in.Value().IsNumber() || in.Value().IsBool());
    // Null is accepted in strict reading too, unlike for numbers and booleans.
    value = in.IsNull() || passesForText ? in.Value().Text() : Get(in, &Json::AsString);
}

void ReadJson(const JsonReader& in, Json& value) {
    value = in.Value();
}

void ReadJson(const JsonReader& in, Vec2& value) {
    if (in.ItemCount() != 2) in.Fail("expected [x, y]");
    value = {in.Item(0).As<float>(), in.Item(1).As<float>()};
}

void ReadJson(const JsonReader& in, Vec3& value) {
    const std::size_t count = in.ItemCount();
    if (count != 2 && count != 3) in.Fail("expected [x, y] or [x, y, z]");
    value = {in.Item(0).As<float>(), in.Item(1).As<float>(), count == 3 ? in.Item(2).As<float>() : 0};
}

void ReadJson(const JsonReader& in, Color& value) {
    std::string text = in.As<std::string>();
    // "#ff8000" becomes "#ff8000ff", parsed as 0xff8000ff: the shift leaves 0xff8000 for the
    // colour, and the low byte 0xff gives alpha 1. The parse has to stop at the very end, so a
    // stray character fails.
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    std::uint32_t rgba = 0;
    const char* const end = text.data() + text.size();
    if (text.size() != std::string_view("#rrggbbaa").size() || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        in.Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
    }
    value = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

void ReadJson(const JsonReader& in, DateTime& value) {
    const std::optional<DateTime> date = in.IsNull() ? DateTime() : DateTime::TryParse(in.As<std::string>());
    if (!date) in.Fail("expected a date");
    value = *date;
}

std::int64_t ReadJsonKey(const JsonReader& entry, const std::string& key, const EnumTable* table) {
    // Enumeration keys obey the same strictness as enumeration values.
    if (table) return EnumValueOf(entry, key, *table);
    const std::optional<std::int64_t> number = TryParseLong(key);
    if (!number) entry.Fail("the key is not a whole number");
    return *number;
}

Json WriteJson(const JsonOptions&, const Vec2& value) {
    return Json::Array({value.x, value.y});
}

Json WriteJson(const JsonOptions&, const Vec3& value) {
    return Json::Array({value.x, value.y, value.z});
}

Json WriteJson(const JsonOptions&, const Color& value) {
    // Channels are clamped before scaling, so each fits two digits: 0.2 becomes 51, written 33. An
    // alpha of 1 or more is left out, and reading puts ff back.
    const auto hex = [](float channel) { return ToText(RoundToInt(Clamp01(channel) * 255), "x2"); };
    return "#" + hex(value.r) + hex(value.g) + hex(value.b) + (value.a < 1 ? hex(value.a) : "");
}

Json WriteJson(const JsonOptions&, const DateTime& value) {
    return value.ToIsoString();
}

void ReadDataFile(std::string_view name, const std::function<void(const Json&)>& read) {
    const std::string file = std::string(name) + (name.ends_with(".json") ? "" : ".json");
    // The callback runs inside the try, so a JsonError from parsing and one from filling the
    // record both gain the file's path. Other exceptions pass through unchanged.
    try {
        read(Json::Parse(Assets::Read(file)));
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("assets/{}: {}", file, error.what()));
    }
}

}  // namespace engine

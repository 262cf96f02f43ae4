#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/json_value.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"

/// Records to and from JSON. A record lists its fields once, for both directions:
///
///     struct Level {
///         std::string name;
///         std::vector<Wave> waves;
///         JSON_FIELDS(name, waves);
///     };
///
/// or, where the keys differ from the names (best with the body in the .cpp file):
///
///     void Level::Fields(JsonFields& f) { Base::Fields(f); f("n", name); f("W", waves); }
///
/// A field is a bool, number, string, enumeration, record, Json, Vec2 or Vec3 ([x, y]), Color ("#rrggbb[aa]"),
/// DateTime, or an optional, Shared, vector, array or map of those. An absent member leaves its field alone; a present
/// one replaces it whole. Null reads as empty; where absent must differ from empty, use an optional. For any other
/// type, or for Shared<Base> of a family told apart by a "type" member, declare next to the type:
///
///     void ReadJson(const JsonReader& in, Sprite& sprite);
///     Json WriteJson(const JsonOptions& options, const Sprite& sprite);    // may be left out if never written
///
/// The macros declare templates, so that a header full of records costs nothing until one is read or written.
#define JSON_FIELDS(...)                            \
    template <class Archive>                        \
    void Fields(Archive& archive) {                 \
        archive.ByNames(#__VA_ARGS__, __VA_ARGS__); \
    }                                               \
    static_assert(true)

/// The fields of `Base`, then these.
#define JSON_FIELDS_WITH_BASE(Base, ...)            \
    template <class Archive>                        \
    void Fields(Archive& archive) {                 \
        Base::Fields(archive);                      \
        archive.ByNames(#__VA_ARGS__, __VA_ARGS__); \
    }                                               \
    static_assert(true)

namespace engine {

struct JsonOptions {
    /// Reading. By default keys match exactly and then without case, unknown members are skipped, numbers and booleans
    /// may be quoted, and an enumeration is any number or a member's name. Strict reading forgives none of that.
    bool strict = false;
    bool exactKeys = false;

    /// Writing. The omissions apply to a record's members, never to the entries of a list or map.
    bool indented = false;
    bool omitNulls = false;
    bool omitDefaults = false;  // 0, false and null; empty texts, lists and maps stay
    bool enumsByName = false;   // as map keys they always are
};

/// One value of a document being read, which knows where it is so that an error can say so.
class JsonReader {
public:
    JsonReader(const Json& value, const JsonOptions& options) : value(value), options(options) {}

    const Json& Value() const { return value; }
    const JsonOptions& Options() const { return options; }
    bool IsNull() const { return value.IsNull(); }

    /// The reader returned must not outlive this one. An absent member reads as null.
    JsonReader Member(std::string_view key) const;
    JsonReader Item(std::size_t position) const;
    std::size_t ItemCount() const;
    const std::vector<Json::Member>& Members() const;

    template <class T>
    T As() const {
        T result{};
        ReadJson(*this, result);
        return result;
    }
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    int AsEnum(const EnumTable& table) const;

    /// Throws a JsonError such as "waves[2].enemy: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string Path() const;

    const Json& value;
    const JsonOptions& options;
    const JsonReader* parent = nullptr;
    std::string name;
    std::optional<std::size_t> index;
};

/// What a record's Fields function is given: call it with each key and field.
class JsonFields {
public:
    template <class T>
    void operator()(std::string_view key, T& field) {
        if (IsWriting()) {
            WriteOnly(key, field);
        } else if (const std::optional<JsonReader> member = Take(key)) {
            ReadJson(*member, field);
        }
    }

    /// A member that is written, and ignored when read.
    template <class T>
    void WriteOnly(std::string_view key, const T& value) {
        if (!IsWriting()) {
            Take(key);
        } else if constexpr (requires { WriteJson(options, value); }) {
            Put(key, WriteJson(options, value));
        } else {
            ThrowUnwritable(key);
        }
    }

    /// Collects the members that the record does not declare, in document order, and writes them back.
    void Extra(OrderedMap<std::string, Json>& members) { extra = &members; }

    /// Fields may also be called just to learn the keys, and then neither holds.
    bool IsReading() const { return mode == Mode::Reading; }
    bool IsWriting() const { return mode == Mode::Writing; }

    template <class... T>
    void ByNames(std::string_view names, T&... fields) {
        if (IsWriting()) out.ReserveMembers(sizeof...(T));
        ((*this)(NextName(names), fields), ...);
    }

    using Lister = void (*)(void* record, JsonFields& fields);
    static void Read(const JsonReader& in, void* record, Lister list);
    static Json Write(const JsonOptions& options, void* record, Lister list);
    [[noreturn]] static void ThrowUnwritable(std::string_view key);

private:
    enum class Mode { Listing, Reading, Writing };

    JsonFields(Mode mode, const JsonOptions& options) : mode(mode), options(options) {}
    static std::string_view NextName(std::string_view& names);
    std::optional<JsonReader> Take(std::string_view key);
    void Put(std::string_view key, Json value);

    Mode mode;
    const JsonOptions& options;
    const JsonReader* in = nullptr;
    std::vector<bool> claimed;  // by member of the object read: some field has exactly its key
    std::vector<bool> taken;
    Json out;
    OrderedMap<std::string, Json>* extra = nullptr;
};

template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) { record.Fields(fields); };
template <class T>
concept JsonMap = requires { typename T::mapped_type; };
template <class T>
concept JsonList = !JsonRecord<T> && !std::is_convertible_v<T, std::string_view> &&
                   requires(T& list) { list.push_back(std::declval<typename T::value_type>()); };
template <class T>
concept JsonFixedList = requires(T& list) { list.fill(list.front()); };
template <class T>
concept JsonWritable = requires(const JsonOptions& options, const T& value) { WriteJson(options, value); };

// Reading

void ReadJson(const JsonReader& in, bool& value);
void ReadJson(const JsonReader& in, float& value);
void ReadJson(const JsonReader& in, double& value);
void ReadJson(const JsonReader& in, std::string& value);
void ReadJson(const JsonReader& in, Json& value);
void ReadJson(const JsonReader& in, Vec2& value);
void ReadJson(const JsonReader& in, Vec3& value);
void ReadJson(const JsonReader& in, Color& value);
void ReadJson(const JsonReader& in, DateTime& value);

template <std::integral T>
void ReadJson(const JsonReader& in, T& value) {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(std::int64_t), std::int64_t, T>>;
    value = static_cast<T>(in.AsInteger(Limits::min(), Limits::max()));
}

template <class E>
    requires std::is_enum_v<E>
void ReadJson(const JsonReader& in, E& value) {
    if constexpr (NamedEnum<E>) {
        value = static_cast<E>(in.AsEnum(EnumTable::Of<E>()));
    } else {
        value = static_cast<E>(in.As<int>());
    }
}

template <JsonRecord T>
void ListJsonFields(void* record, JsonFields& fields) {
    static_cast<T*>(record)->Fields(fields);
}

/// Sets the members present on a record that exists already.
template <JsonRecord T>
void ReadFields(const JsonReader& in, T& record) {
    JsonFields::Read(in, &record, &ListJsonFields<T>);
}

template <JsonRecord T>
void ReadJson(const JsonReader& in, T& record) {
    /// Designer data only says what differs from the defaults that the enclosing record gave.
    if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
        if (!in.Options().strict) record = T();
    }
    ReadFields(in, record);
}

template <class T>
void ReadJson(const JsonReader& in, std::optional<T>& value) {
    if (in.IsNull()) {
        value.reset();
    } else {
        value = in.As<T>();
    }
}

template <class T>
void ReadJson(const JsonReader& in, Shared<T>& value) {
    Shared<T> made;
    if (!in.IsNull()) {
        made = MakeShared<T>();
        ReadJson(in, *made);
    }
    value = made;
}

template <JsonList T>
void ReadJson(const JsonReader& in, T& list) {
    T made;
    for (std::size_t i = 0; i < in.ItemCount(); ++i) made.push_back(in.Item(i).As<typename T::value_type>());
    list = std::move(made);
}

template <JsonFixedList T>
void ReadJson(const JsonReader& in, T& list) {
    if (in.ItemCount() != list.size()) in.Fail("expected " + std::to_string(list.size()) + " items");
    for (std::size_t i = 0; i < list.size(); ++i) ReadJson(in.Item(i), list[i]);
}

/// The number that a map's key stands for; `table` is null for integer keys.
std::int64_t ReadJsonKey(const JsonReader& entry, const std::string& key, const EnumTable* table);

template <JsonMap T>
void ReadJson(const JsonReader& in, T& map) {
    using Key = typename T::key_type;
    T made;
    for (const Json::Member& member : in.Members()) {
        const JsonReader entry = in.Member(member.key);
        if constexpr (NamedEnum<Key>) {
            ReadJson(entry, made[static_cast<Key>(ReadJsonKey(entry, member.key, &EnumTable::Of<Key>()))]);
        } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
            ReadJson(entry, made[static_cast<Key>(ReadJsonKey(entry, member.key, nullptr))]);
        } else {
            ReadJson(entry, made[member.key]);
        }
    }
    map = std::move(made);
}

// Writing

Json WriteJson(const JsonOptions& options, const Vec2& value);
Json WriteJson(const JsonOptions& options, const Vec3& value);
Json WriteJson(const JsonOptions& options, const Color& value);
Json WriteJson(const JsonOptions& options, const DateTime& value);

template <class T>
    requires std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>
Json WriteJson(const JsonOptions&, const T& value) {
    return Json(value);
}

template <class E>
    requires std::is_enum_v<E>
Json WriteJson(const JsonOptions& options, const E& value) {
    if constexpr (NamedEnum<E>) {
        if (options.enumsByName) return EnumName(value);
    }
    return static_cast<int>(value);
}

template <JsonRecord T>
Json WriteJson(const JsonOptions& options, const T& record) {
    /// One function lists the fields for both directions, so it cannot be const; writing changes nothing.
    return JsonFields::Write(options, const_cast<T*>(&record), &ListJsonFields<T>);
}

/// What a container holds. Types that are only ever read need no WriteJson.
template <class T>
Json WriteJsonElement(const JsonOptions& options, const T& value) {
    if constexpr (JsonWritable<T>) {
        return WriteJson(options, value);
    } else {
        JsonFields::ThrowUnwritable("an element");
    }
}

template <class T>
Json WriteJson(const JsonOptions& options, const std::optional<T>& value) {
    return value ? WriteJsonElement(options, *value) : Json();
}

template <class T>
Json WriteJson(const JsonOptions& options, const Shared<T>& value) {
    return value ? WriteJsonElement(options, *value) : Json();
}

template <class T>
    requires JsonList<T> || JsonFixedList<T>
Json WriteJson(const JsonOptions& options, const T& list) {
    Json array = Json::Array();
    for (const typename T::value_type& item : list) array.Add(WriteJsonElement(options, item));
    return array;
}

template <JsonMap T>
Json WriteJson(const JsonOptions& options, const T& map) {
    using Key = typename T::key_type;
    Json object = Json::Object();
    for (const auto& [key, value] : map) {
        if constexpr (NamedEnum<Key>) {
            object.Set(EnumName(key), WriteJsonElement(options, value));
        } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
            object.Set(std::to_string(static_cast<std::int64_t>(key)), WriteJsonElement(options, value));
        } else {
            object.Set(key, WriteJsonElement(options, value));
        }
    }
    return object;
}

/// Whole documents. Reading throws JsonError, also for a document that is just null where a record is expected.

template <class T>
void PopulateFromJsonValue(const Json& json, T& value, const JsonOptions& options = {}) {
    const JsonReader in(json, options);
    if constexpr (JsonRecord<T>) {
        if (in.IsNull()) in.Fail("expected an object, found null");
        ReadFields(in, value);
    } else {
        ReadJson(in, value);
    }
}

template <class T>
T FromJsonValue(const Json& json, const JsonOptions& options = {}) {
    T value{};
    PopulateFromJsonValue(json, value, options);
    return value;
}

template <class T>
Json ToJsonValue(const T& value, const JsonOptions& options = {}) {
    return WriteJson(options, value);
}

/// Sets the members that the text holds; the others keep their values, as do those read before an error.
template <class T>
void PopulateFromJson(std::string_view text, T& value, const JsonOptions& options = {}) {
    PopulateFromJsonValue(Json::Parse(text), value, options);
}

template <class T>
T FromJson(std::string_view text, const JsonOptions& options = {}) {
    return FromJsonValue<T>(Json::Parse(text), options);
}

template <class T>
std::string ToJson(const T& value, const JsonOptions& options = {}) {
    return ToJsonValue(value, options).Dump(options.indented);
}

/// Designer data: LoadData<Stats>("data/stats") reads assets/data/stats.json strictly. An error names the file and the
/// member.

void ReadDataFile(std::string_view name, const std::function<void(const Json&)>& read);

template <class T>
void PopulateFromData(std::string_view name, T& value) {
    ReadDataFile(name, [&value](const Json& json) { PopulateFromJsonValue(json, value, {.strict = true}); });
}

template <class T>
T LoadData(std::string_view name) {
    T value{};
    PopulateFromData(name, value);
    return value;
}

}  // namespace engine

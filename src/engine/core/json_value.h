#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any JSON value, for documents whose shape is not known beforehand; records go through the field lists of json.h.
/// Objects keep their members in order. Asking a value for what it is not throws JsonError.
///
///     Json event = Json::Object({{"name", "level_up"}, {"level", 3}});
///     for (const auto& [key, value] : event.Members()) ...
class Json {
public:
    enum class Kind { Null, Bool, Integer, Float, String, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    template <std::integral T>
    Json(T value) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Integer, static_cast<std::int64_t>(value)) {}
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array();
    static Json Array(std::initializer_list<Json> items);
    static Json Object();
    static Json Object(std::initializer_list<Member> members);

    /// Skips a byte-order mark. Throws JsonError for anything but one whole document.
    static Json Parse(std::string_view text);
    std::string Dump(bool indented = false) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Float; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    /// Numbers and booleans may be quoted; a whole number may be written as 3.0.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    std::string Text() const;  // a string's characters, "" for null, the JSON text of anything else

    const std::vector<Json>& Items() const;
    void Add(Json item);  // turns null into an array

    const std::vector<Member>& Members() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    const Json& At(std::string_view key) const;          // throws when absent
    const Json& operator[](std::string_view key) const;  // null when absent, so that look-ups can be chained
    Json& Set(std::string_view key, Json value);         // turns null into an object; returns the member's value
    /// Room for `count` more members, so that filling an object of known size moves none of them.
    void ReserveMembers(std::size_t count);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    Json(Kind kind, std::int64_t integer);
    void Expect(Kind expected, std::string_view description) const;
    [[noreturn]] void ThrowExpected(std::string_view description) const;

    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace engine

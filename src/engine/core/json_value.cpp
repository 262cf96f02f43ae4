/*
 * Turns JSON text into a tree of Json values and back, and gives checked access to that tree.
 * Parsing feeds nlohmann's events to a builder that keeps a stack of unfinished containers and
 * hands each one to its parent when it closes. Writing walks the tree recursively and appends to a
 * single string. A value stores its kind beside one field per sort of content, and the accessors
 * test that kind, convert where they can and throw JsonError otherwise.
 */
#include "engine/core/json_value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace engine {

/// Builds a Json from the parser's events.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // Integers are stored signed, so a value above 9223372036854775807 is kept as a Float and may
    // lose its last digits.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The key waits in the innermost open entry until Put receives its value, which may come
        // only after a whole nested container has closed.
        open.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Without the library's code in front, or its quotation from the document, which may hold a secret.
        std::string_view message = error.what();
        // Cuts through the first "] ". When "; last read" does not occur, find gives npos and
        // substr keeps the rest of the message.
        message.remove_prefix(message.find("] ") + 2);
        throw JsonError(std::string(message.substr(0, message.find("; last read"))));
    }

    Json root;

private:
    // Deeper documents would overflow the stack when copied or written.
    static constexpr std::size_t kMaxDepth = 128;

    // Places a finished value: as the root when nothing is open, otherwise in the innermost
    // container. A key repeated within an object replaces the earlier value, because Set does. The
    // true it returns tells the parser to go on.
    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (Json::Member& parent = open.back(); parent.value.IsArray()) {
            parent.value.Add(std::move(value));
        } else {
            parent.value.Set(parent.key, std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        // Tested before the push, so 128 containers may be open at once and the 129th throws.
        if (open.size() == kMaxDepth) throw JsonError("the document is nested too deeply");
        open.push_back({"", std::move(container)});
        return true;
    }

    // The container must leave the stack before Put runs, so that Put sees its parent. For
    // {"a":[1]}, closing the array pops it and sets it under "a" in the object; closing the object
    // then empties the stack and fills root.
    bool Close() {
        Json finished = std::move(open.back().value);
        open.pop_back();
        return Put(std::move(finished));
    }

    /// The unfinished containers, each with the key that its next value goes under.
    std::vector<Json::Member> open;
};

namespace {

class JsonPrinter {
public:
    explicit JsonPrinter(bool indented) : indented(indented) {}

    void Print(const Json& value) {
        switch (value.GetKind()) {
            case Json::Kind::Null: text += "null"; break;
            case Json::Kind::Bool: text += value.AsBool() ? "true" : "false"; break;
            case Json::Kind::Integer: text += std::to_string(value.AsLong()); break;
            case Json::Kind::Float: PrintReal(value.AsDouble()); break;
            case Json::Kind::String: PrintString(value.AsString()); break;
            case Json::Kind::Array: PrintAll('[', value.Items(), ']'); break;
            case Json::Kind::Object: PrintAll('{', value.Members(), '}'); break;
        }
    }

    std::string text;

private:
    void Print(const Json::Member& member) {
        PrintString(member.key);
        text += indented ? ": " : ":";
        Print(member.value);
    }

    // Serves arrays and objects alike, through the two overloads of Print. Entries are compared by
    // address to find the first, so the loop must go by reference. Indented, [1,2] puts each
    // number on its own line, two spaces in.
    void PrintAll(char opening, const auto& entries, char closing) {
        text += opening;
        ++depth;
        for (const auto& entry : entries) {
            if (&entry != &entries.front()) text += ',';
            StartLine();
            Print(entry);
        }
        // Lowered before the last StartLine, so that the closing bracket lines up with the line
        // that opened it. An empty container stays on one line, as [] or {}.
        --depth;
        if (!entries.empty()) StartLine();
        text += closing;
    }

    void StartLine() {
        if (indented) text.append("\n").append(2 * depth, ' ');
    }

    // JSON has no number for infinity or NaN; quoted, they read back.
    void PrintReal(double value) {
        const std::string number = ToText(value);
        if (!std::isfinite(value)) return PrintString(number);
        text += number;
        // A whole number such as "3" becomes "3.0", so that it reads back as a Float and not as an
        // Integer.
        if (number.find_first_of(".E") == std::string::npos) text += ".0";
    }

    void PrintString(std::string_view characters) {
        constexpr std::string_view kEscaped = "\"\\\n\r\t\b\f";
        constexpr std::string_view kEscapeLetters = "\"\\nrtbf";
        text += '"';
        // Bytes that are not UTF-8 would make the whole document unreadable.
        for (const char byte : EncodeUtf8(DecodeUtf8(characters))) {
            // The two constants run in parallel: a newline is at index 2 of kEscaped, and index 2
            // of kEscapeLetters is 'n'.
            if (const std::size_t at = kEscaped.find(byte); at != std::string_view::npos) {
                text += {'\\', kEscapeLetters[at]};
            } else if (static_cast<unsigned char>(byte) < ' ') {
                text += fmt::format("\\u{:04X}", static_cast<int>(byte));
            } else {
                text += byte;
            }
        }
        text += '"';
    }

    bool indented;
    std::size_t depth = 0;
};

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// Through its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(TryParseDouble(ToText(value)).value()) {}
Json::Json(double value) : kind(Kind::Float), real(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(Kind kind, std::int64_t integer) : kind(kind), integer(integer) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value completes the copy or move before any field changes, so a value may
// be assigned from one of its own descendants.
Json& Json::operator=(Json other) noexcept {
    kind = other.kind;
    integer = other.integer;
    real = other.real;
    text = std::move(other.text);
    items = std::move(other.items);
    members = std::move(other.members);
    return *this;
}

Json Json::Array() {
    return Json(Kind::Array, 0);
}
Json Json::Object() {
    return Json(Kind::Object, 0);
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array = Array();
    array.items = items;
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    object.members.reserve(members.size());
    // Goes through Set, so a repeated key keeps its first position and takes the last value.
    for (const Member& member : members) object.Set(member.key, member.value);
    return object;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The result can be ignored, because parse_error throws and so bad text never gets past this
    // call.
    nlohmann::json::sax_parse(WithoutByteOrderMark(text), &builder);
    return std::move(builder.root);
}

std::string Json::Dump(bool indented) const {
    JsonPrinter printer(indented);
    printer.Print(*this);
    return std::move(printer.text);
}

void Json::Expect(Kind expected, std::string_view description) const {
    if (kind != expected) ThrowExpected(description);
}

void Json::ThrowExpected(std::string_view description) const {
    // Containers and strings are only named, which keeps their contents out of the message; null,
    // booleans and numbers are shown, as in "expected an array, found 3".
    const std::string found = IsObject() ? "an object" : IsArray() ? "an array" : IsString() ? "a text" : Dump();
    throw JsonError(fmt::format("expected {}, found {}", description, found));
}

bool Json::AsBool() const {
    // Booleans share the integer field, as 0 or 1. Any other non-zero integer also counts as true.
    if (IsBool() || IsInteger()) return integer != 0;
    if (const std::optional<bool> quoted = TryParseBool(text)) return *quoted;
    ThrowExpected("true or false");
}

std::int64_t Json::AsLong() const {
    if (IsInteger()) return integer;
    // Accepts 3.0 but not 3.5. NaN fails the comparison with its truncation and infinity fails the
    // bound, which is strict because 2^63 is one more than an int64 can hold.
    if (kind == Kind::Float && real == std::trunc(real) && std::abs(real) < 0x1p63) return std::llround(real);
    if (const std::optional<std::int64_t> quoted = TryParseLong(text)) return *quoted;
    ThrowExpected("a whole number");
}

int Json::AsInt() const {
    const std::int64_t value = AsLong();
    // 3000000000 throws here, where the cast alone would change its value.
    if (!std::in_range<int>(value)) ThrowExpected("a 32-bit whole number");
    return static_cast<int>(value);
}

double Json::AsDouble() const {
    if (IsNumber()) return IsInteger() ? static_cast<double>(integer) : real;
    if (const std::optional<double> quoted = TryParseDouble(text)) return *quoted;
    ThrowExpected("a number");
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

const std::string& Json::AsString() const {
    Expect(Kind::String, "a text");
    return text;
}

std::string Json::Text() const {
    // Skips what Dump adds for a Float: the ".0" after a whole number and the quotes around
    // infinity or NaN.
    if (kind == Kind::Float) return ToText(real);
    return IsString() || IsNull() ? text : Dump();
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array, "an array");
    return items;
}

void Json::Add(Json item) {
    if (IsNull()) kind = Kind::Array;
    Expect(Kind::Array, "an array");
    items.push_back(std::move(item));
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object, "an object");
    return members;
}

const Json* Json::Find(std::string_view key) const {
    // A linear search, so its cost grows with the number of members. On anything but an object the
    // list is empty and the result is null, without an exception. The pointer holds only until
    // members are added or removed.
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &found->value;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) return *value;
    throw JsonError(fmt::format("the member \"{}\" is missing", key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands in for every absent member. Looking up a key in it finds nothing
    // again, so value["a"]["b"] gives null even when "a" is missing.
    static const Json absent;
    const Json* value = Find(key);
    return value ? *value : absent;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) kind = Kind::Object;
    Expect(Kind::Object, "an object");
    const auto found = std::ranges::find(members, key, &Member::key);
    // An existing member keeps its place in the order. The reference returned may dangle once a
    // later Set adds a member and the vector grows.
    if (found != members.end()) return found->value = std::move(value);
    members.push_back({std::string(key), std::move(value)});
    return members.back().value;
}

void Json::ReserveMembers(std::size_t count) {
    // reserve takes a total, so the present size is added to the count.
    members.reserve(members.size() + count);
}

void Json::Remove(std::string_view key) {
    std::erase_if(members, [key](const Member& member) { return member.key == key; });
}

bool Json::operator==(const Json& other) const {
    // Integer 1 equals Float 1.0, compared as doubles. A boolean never equals a number, although
    // true and 1 hold the same integer.
    if (kind != other.kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    // The order of an object's members makes no difference to what it says.
    return integer == other.integer && real == other.real && text == other.text && items == other.items &&
           std::ranges::is_permutation(members, other.members);
}

}  // namespace engine

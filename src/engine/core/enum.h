#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class : int` whose members are also known by name, to EnumName, ParseEnum, JSON and fmt:
///
///     NAMED_ENUM(CurrencyType, Soft = 0, Hard, XP = 201);
///
/// A value is a whole number, an earlier member, or these joined by << and |. Other headers may forward-declare the
/// type as `enum class CurrencyType : int;`.
#define NAMED_ENUM(Name, ...)                                      \
    enum class Name : int;                                         \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    enum class Name : int { __VA_ARGS__ }

/// The same, inside a class.
#define NESTED_NAMED_ENUM(Name, ...)                                      \
    enum class Name : int;                                                \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                              \
    }                                                                     \
    enum class Name : int { __VA_ARGS__ }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The members of one named enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return members; }
    bool Has(int value) const;
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase) const;

private:
    int Evaluate(std::string_view expression) const;

    std::vector<Member> members;
};

/// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumTable::Of<E>().Has(static_cast<int>(value));
}

/// The member of that name, if there is one.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(name, ignoreCase);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}

/// Every member, in the order declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E, char> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(E value, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "{}", engine::EnumName(value));
    }
};

/*
 * Turns the text of an enum declaration into a list of names and values, then answers lookups on
 * it by linear search. The constructor evaluates entries from left to right, and a finished member
 * is at once visible to Evaluate, so the order matters. Names are views into that text, which
 * therefore has to outlive the table, as a string literal does.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace engine {
namespace {

std::string_view Unpadded(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    while (!Unpadded(declaration).empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        // The last entry may have no comma after it, so the step is capped at what is left.
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

        const std::size_t equals = entry.find('=');
        int value = 0;
        if (equals != std::string_view::npos) {
            value = Evaluate(entry.substr(equals + 1));
        } else if (!members.empty()) {
            value = members.back().value + 1;
        }
        members.push_back({Unpadded(entry.substr(0, equals)), value});
    }
}

int EnumTable::Evaluate(std::string_view expression) const {
    // Splitting at | before << makes << bind tighter: 1 << 0 | 1 << 2 gives 1 | 4, which is 5.
    if (const std::size_t at = expression.find('|'); at != std::string_view::npos) {
        return Evaluate(expression.substr(0, at)) | Evaluate(expression.substr(at + 1));
    }
    if (const std::size_t at = expression.find("<<"); at != std::string_view::npos) {
        return Evaluate(expression.substr(0, at)) << Evaluate(expression.substr(at + 2));
    }
    expression = Unpadded(expression);
    if (const std::optional<int> earlier = ValueOf(expression, false)) return *earlier;
    if (expression.starts_with("0x")) return std::stoi(std::string(expression), nullptr, 16);
    return ParseInt(expression);
}

bool EnumTable::Has(int value) const {
    return std::ranges::find(members, value, &Member::value) != members.end();
}

std::string EnumTable::NameOf(int value) const {
    // Where two members share a value, the first declared gives the name.
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    // An exact match wins over one that differs only in case, wherever each was declared.
    auto found = std::ranges::find(members, name, &Member::name);
    if (found == members.end() && ignoreCase) {
        found =
            std::ranges::find_if(members, [&](const Member& member) { return EqualsIgnoreCase(member.name, name); });
    }
    if (found == members.end()) return std::nullopt;
    return found->value;
}

}  // namespace engine

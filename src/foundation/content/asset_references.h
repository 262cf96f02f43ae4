#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;
class Item;

// Designer data names an item or an enemy by its id, and reads as that template. An unknown id is an error.

void ReadJson(const JsonReader& in, Ref<Item>& item);
void ReadJson(const JsonReader& in, Ref<Enemy>& enemy);

/// Reads a member that holds a name, and gives the field what `resolve` finds under that name.
template <class T, class Resolver>
void ReadNamed(JsonFields& f, std::string_view key, T& field, Resolver resolve) {
    std::string name;
    f(key, name);
    if (name.empty()) return;
    field = resolve(name);
    if (!field) throw JsonError(fmt::format("{}: nothing is named \"{}\"", key, name));
}

/// The same for a list of names.
template <class T, class Resolver>
void ReadNamed(JsonFields& f, std::string_view key, std::vector<T>& list, Resolver resolve) {
    std::vector<std::string> names;
    f(key, names);
    for (const std::string& name : names) {
        list.push_back(resolve(name));
        if (!list.back()) throw JsonError(fmt::format("{}: nothing is named \"{}\"", key, name));
    }
}

}  // namespace zolvane

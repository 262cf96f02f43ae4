#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "foundation/prelude.h"

namespace zolvane {

/// The kinds of damage over time.
NAMED_ENUM(DOTType, Poison, Burn);

/// A map from each kind of damage over time to a value, with the meaning of a std::map and the part of its interface
/// used here: entries are present or missing, in the order of their kinds. It is kept inside its owner, with room for
/// every kind, as every poison tick reads and writes these.
template <class T>
class DOTMap {
public:
    using Entry = std::pair<DOTType, T>;

    Entry* begin() { return entries.data(); }
    Entry* end() { return entries.data() + count; }
    const Entry* begin() const { return entries.data(); }
    const Entry* end() const { return entries.data() + count; }
    bool empty() const { return count == 0; }
    int size() const { return count; }

    Entry* find(DOTType type) {
        return std::find_if(begin(), end(), [type](const Entry& entry) { return entry.first == type; });
    }
    const Entry* find(DOTType type) const { return const_cast<DOTMap*>(this)->find(type); }
    bool contains(DOTType type) const { return find(type) != end(); }

    T& at(DOTType type) {
        Entry* entry = find(type);
        if (entry == end()) throw std::out_of_range("DOTMap::at");
        return entry->second;
    }
    const T& at(DOTType type) const { return const_cast<DOTMap*>(this)->at(type); }

    /// Adds the entry if it is missing, keeping the kinds in order; says where it is and whether it was added.
    std::pair<Entry*, bool> try_emplace(DOTType type, T value) {
        if (Entry* entry = find(type); entry != end()) return {entry, false};
        Entry* place = std::find_if(begin(), end(), [type](const Entry& entry) { return entry.first > type; });
        std::move_backward(place, end(), end() + 1);
        *place = {type, std::move(value)};
        ++count;
        return {place, true};
    }
    T& operator[](DOTType type) { return try_emplace(type, T{}).first->second; }

    void clear() {
        std::fill(begin(), end(), Entry{});
        count = 0;
    }

private:
    static constexpr int kKinds = static_cast<int>(DOTType::Burn) + 1;
    std::array<Entry, kKinds> entries{};
    int count = 0;
};

}  // namespace zolvane

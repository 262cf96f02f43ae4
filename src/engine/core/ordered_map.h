/*
 * Keeps all entries in one linked list, whose order is the map's order. Look-ups go through the
 * static helpers Find and At, which take the list as a parameter so that const and mutable callers
 * share one body. Additions search for the key first and append only when it is missing, which is
 * what keeps keys unique.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

[[noreturn]] void ThrowMissingKey(const std::string& key);

/// A map that keeps its entries in the order they were added, with the interface of std::map. As there, references to
/// entries stay valid while others come and go. A look-up walks the entries, which suits the game's small tables and
/// asks nothing of a key but ==.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // When a key is repeated in the list, its first entry wins, as insert does not overwrite.
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const value_type& entry : initial) insert(entry);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    iterator find(const K& key) { return Find(entries, key); }
    const_iterator find(const K& key) const { return Find(entries, key); }
    bool contains(const K& key) const { return find(key) != end(); }
    std::size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    V& at(const K& key) { return At(entries, key); }
    const V& at(const K& key) const { return At(entries, key); }
    // A missing key is added at the end with a V built from no arguments, so a number starts at 0.
    // Use find or value_or to look without adding.
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V value_or(const K& key, V fallback) const {
        const auto found = find(key);
        return found == end() ? fallback : found->second;
    }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... arguments) {
        // When the key is present its value stays as it was, and the arguments are neither moved
        // from nor used.
        if (const auto found = find(key); found != end()) return {found, false};
        return {entries.emplace(end(), key, V(std::forward<Args>(arguments)...)), true};
    }
    std::pair<iterator, bool> emplace(const K& key, V value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(value_type entry) { return try_emplace(entry.first, std::move(entry.second)); }
    // An overwritten entry keeps its place in the order; only a new key goes to the end.
    std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
        const auto found = find(key);
        if (found == end()) return {entries.emplace(end(), key, std::move(value)), true};
        found->second = std::move(value);
        return {found, false};
    }

    iterator erase(const_iterator position) { return entries.erase(position); }
    std::size_t erase(const K& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        entries.erase(found);
        return 1;
    }

    // Order counts, unlike in std::map: the same entries added in another order make an unequal
    // map.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

private:
    static auto Find(auto& list, const K& key) {
        auto entry = list.begin();
        while (entry != list.end() && !(entry->first == key)) ++entry;
        return entry;
    }

    static auto& At(auto& list, const K& key) {
        const auto found = Find(list, key);
        if (found != list.end()) return found->second;
        // The kind of key decides how the message names it: a string as it is, an enum or integer
        // by its number, and others as "?", since a key need not be printable.
        if constexpr (std::is_same_v<K, std::string>) {
            ThrowMissingKey(key);
        } else if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
            ThrowMissingKey(std::to_string(static_cast<long long>(key)));
        } else {
            ThrowMissingKey("?");
        }
    }

    std::list<value_type> entries;
};

}  // namespace engine

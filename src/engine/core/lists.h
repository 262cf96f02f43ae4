#pragma once

#include <cstddef>
#include <vector>

// The few list operations that the game uses everywhere.

namespace engine {

/// The size as an int, which is what the game counts in.
template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

/// -1 when absent.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    int index = 0;
    for (const auto& element : list) {
        if (element == value) return index;
        ++index;
    }
    return -1;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first match, and says whether there was one.
template <class T, class Value>
bool Remove(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

/// Throws on a bad index.
template <class T>
void RemoveAt(std::vector<T>& list, int index) {
    list.erase(list.begin() + (&list.at(static_cast<std::size_t>(index)) - list.data()));
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// The first match, or an empty value: meant for lists of Ref and Shared.
template <class T, class Test>
T FindFirst(const std::vector<T>& list, Test test) {
    for (const T& element : list) {
        if (test(element)) return element;
    }
    return {};
}

template <class T, class Test>
std::vector<T> Where(const std::vector<T>& list, Test test) {
    std::vector<T> matches;
    for (const T& element : list) {
        if (test(element)) matches.push_back(element);
    }
    return matches;
}

template <class List, class Test>
int CountIf(const List& list, Test test) {
    int count = 0;
    for (const auto& element : list) count += test(element) ? 1 : 0;
    return count;
}

template <class List, class Test>
bool Any(const List& list, Test test) {
    for (const auto& element : list) {
        if (test(element)) return true;
    }
    return false;
}

/// A copy to walk while the list itself may change: `for (const auto& enemy : CopyOf(enemies))`.
template <class List>
List CopyOf(const List& list) {
    return list;
}

}  // namespace engine

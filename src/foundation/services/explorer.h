#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// A list with a selection that announces its changes, to back a list view. `T` is a handle such as Ref or Shared;
/// empty ones are never stored.
template <class T>
class Explorer {
public:
    const T& operator[](int key) const { return Items.at(key); }
    void Set(int key, T value) {
        if (value) Items.at(key) = std::move(value);
    }

    void Select(const std::vector<int>& indexes) {
        Selection = indexes;
        selectionChanged(indexes);
    }

    void ContextClick(const std::vector<int>& selection) { contextClicked(selection); }

    void Fill(std::vector<T> items) {
        Items = std::move(items);
        if (!Items.empty()) collectionChanged();
    }

    /// An index outside the list appends.
    void Insert(int index, T item) {
        if (!item) return;
        const bool inside = index >= 0 && index < Count(Items);
        Items.insert(inside ? Items.begin() + index : Items.end(), item);
        itemAdded(item);
    }

    /// Selected indexes above the one removed are not shifted.
    void RemoveAt(int index) {
        engine::RemoveAt(Items, index);
        itemRemoved(index);
        Remove(Selection, index);
    }

    void Clear() { Items.clear(); }
    void Dispose() { *this = Explorer(); }

    std::vector<T> Items;
    std::vector<int> Selection;
    Event<> collectionChanged;
    Event<T> itemAdded;
    Event<int> itemRemoved;
    Event<std::vector<int>> contextClicked;
    Event<std::vector<int>> selectionChanged;
};

}  // namespace zolvane

#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

std::vector<Ref<Object>> pending;
bool rebuilding = false;

int IndexOf(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

template <class T>
Ref<T> EnabledOn(const Object& object) {
    const Ref<T> component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Whether a child takes part in its parent's layout.
bool IsMember(const Object& child) {
    if (!child.IsActiveSelf()) return false;
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    return !(element && element->ignore);
}

float FlexibleShare(const Ref<Object>& child) {
    const Ref<LayoutElement> element = child->Get<LayoutElement>();
    return element ? element->flexible : 0;
}

void SetLength(const Ref<Object>& object, int axis, float length) {
    Vec2 size = object->Size();
    size[axis] = length;
    object->SetSize(size);
}

void Fit(Object& object, const SizeFitter& fitter, const Ref<LayoutGroup>& group) {
    const Ref<Text> text = object.Get<Text>();
    if (!group && !text) return;
    Vec2 size = object.Size();
    // Nothing changes the object's size before the end, so what the group holds is measured once.
    const Vec2 content = group && (fitter.fitWidth || fitter.fitHeight) ? group->ContentSize() : Vec2{};
    if (fitter.fitWidth)
        size.x = Clamp((group ? content : text->PreferredSize()).x, fitter.minSize.x, fitter.maxSize.x);
    if (fitter.fitHeight)
        size.y = Clamp((group ? content : text->PreferredSize(size.x)).y, fitter.minSize.y, fitter.maxSize.y);
    object.SetSize(size);
}

}  // namespace

std::vector<Ref<Object>> LayoutGroup::Members() const {
    std::vector<Ref<Object>> members;
    members.reserve(object->Children().size());
    for (const Ref<Object>& child : object->Children()) {
        if (IsMember(*child)) members.push_back(child);
    }
    return members;
}

Rect LayoutGroup::Room() const {
    return {{padding.left, padding.top}, object->Size() - Vec2{padding.right, padding.bottom}};
}

Vec2 LayoutGroup::Alignment() const {
    return Vec2{static_cast<float>(hAlign), static_cast<float>(vAlign)} * 0.5f;
}

void LayoutGroup::Place(Ref<Object> child, Vec2 topLeft) {
    const Vec2 size = child->Size();
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(size);
    child->SetAnchoredPosition({topLeft.x + size.x * child->Pivot().x, -topLeft.y - size.y * (1 - child->Pivot().y)});
}

void LayoutGroup::OnEnable() {
    object->InvalidateLayout();
}

// Asked several times over for each layout that is redone, so it walks the children without listing them.
Vec2 LinearLayout::ContentSize() const {
    const int along = IndexOf(axis);
    Vec2 size;
    int count = 0;
    for (const Ref<Object>& child : object->Children()) {
        if (!IsMember(*child)) continue;
        const Vec2 childSize = child->Size();
        size[along] += childSize[along];
        size[1 - along] = std::max(size[1 - along], childSize[1 - along]);
        ++count;
    }
    size[along] += spacing * static_cast<float>(std::max(0, count - 1));
    return size + padding.Total();
}

void LinearLayout::SizeChildren() {
    const int along = IndexOf(axis);
    const auto members = Members();
    const Vec2 room = Room().Size();
    float shares = 0;
    float spare = room[along] - spacing * static_cast<float>(Count(members) - 1);
    bool anyFlexible = false;
    for (const Ref<Object>& child : members) {
        const float share = FlexibleShare(child);
        shares += share;
        anyFlexible = anyFlexible || share > 0;
        if (share <= 0) spare -= child->Size()[along];
    }
    if (!anyFlexible && !stretchAcross) return;
    for (const Ref<Object>& child : members) {
        if (stretchAcross) SetLength(child, 1 - along, room[1 - along]);
        if (FlexibleShare(child) > 0) SetLength(child, along, std::max(0.0f, spare) * FlexibleShare(child) / shares);
    }
}

void LinearLayout::PlaceChildren() {
    const int along = IndexOf(axis);
    auto members = Members();
    if (reverse) std::ranges::reverse(members);
    const Rect room = Room();
    float position = room.min[along] + (object->Size() - ContentSize())[along] * Alignment()[along];
    for (const Ref<Object>& child : members) {
        Vec2 topLeft = room.min + (room.Size() - child->Size()) * Alignment();
        topLeft[along] = position;
        Place(child, topLeft);
        position += child->Size()[along] + spacing;
    }
}

int GridLayout::ColumnCount() const {
    return columns > 0 ? columns
                       : std::max(1, FloorToInt((Room().Width() + spacing.x + 0.01f) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::ContentSize() const {
    const int count = Count(Members());
    if (count == 0) return padding.Total();
    const Vec2 cells{std::min(count, ColumnCount()), (count + ColumnCount() - 1) / ColumnCount()};
    return cells * (cellSize + spacing) - spacing + padding.Total();
}

void GridLayout::SizeChildren() {
    for (const Ref<Object>& child : Members()) child->SetSize(cellSize);
}

void GridLayout::PlaceChildren() {
    const Vec2 origin = Room().min + (object->Size() - ContentSize()) * Alignment();
    const int columnCount = ColumnCount();
    int index = 0;
    for (const Ref<Object>& child : Members()) {
        Place(child, origin + Vec2{index % columnCount, index / columnCount} * (cellSize + spacing));
        ++index;
    }
}

void SizeFitter::OnEnable() {
    object->InvalidateLayout();
}

void Layouts::Rebuild(Ref<Object> root) {
    // Restored however the walk ends: left set by a layout that throws, it would keep every later change from being
    // laid out.
    struct Restore {
        bool nested = std::exchange(rebuilding, true);
        Restore() = default;
        Restore(const Restore&) = delete;
        ~Restore() { rebuilding = nested; }
    } restore;
    const auto group = EnabledOn<LayoutGroup>(*root);
    const auto fitter = EnabledOn<SizeFitter>(*root);
    const auto sizes = [&] {
        std::vector<Vec2> all;
        all.reserve(root->Children().size());
        for (const Ref<Object>& child : root->Children()) all.push_back(child->Size());
        return all;
    };

    if (group) group->SizeChildren();
    for (const Ref<Object>& child : root->Children()) {
        if (child->IsActiveSelf()) Rebuild(child);
    }
    if (group || fitter) {
        // Sizes found from below may change the room given from above; only what they changed is redone.
        const std::vector<Vec2> before = sizes();
        if (fitter) Fit(*root, *fitter, group);
        if (group) group->SizeChildren();
        for (int index = 0; index < root->ChildCount(); ++index) {
            const Ref<Object> child = root->Child(index);
            if (child->IsActiveSelf() && child->Size() != before.at(index)) Rebuild(child);
        }
        if (fitter && group) Fit(*root, *fitter, group);
        if (group) group->PlaceChildren();
    }
}

void Layouts::Invalidate(Object& object) {
    // What is not in sight is invalidated when it comes into it; what has no rectangle takes no part in any layout.
    if (rebuilding || !object.activeInScene || !object.hasRect) return;
    if (!std::exchange(object.layoutPending, true)) pending.emplace_back(&object);
}

void Layouts::Flush() {
    if (pending.empty()) return;
    // A battle changes hundreds of texts a frame: the roots found are marked rather than kept in a set, and the lists
    // keep their room from frame to frame. Nothing is invalidated while layouts are redone, so none is refilled here.
    static std::vector<Ref<Object>> flushing;
    static std::vector<Ref<Object>> roots;
    std::swap(flushing, pending);
    for (Ref<Object> object : flushing) {
        if (!object) continue;
        object->layoutPending = false;
        while (object->parent && object->parent->Get<LayoutGroup>()) object = object->parent;
        if (object->activeInScene && !std::exchange(object->layoutRoot, true)) roots.push_back(object);
    }
    flushing.clear();
    // Unmarked however the walk ends, as a layout that throws is caught at the edge of the hook that flushed.
    struct Unmark {
        Unmark() = default;
        Unmark(const Unmark&) = delete;
        ~Unmark() {
            for (const Ref<Object>& root : roots) {
                if (root) root->layoutRoot = false;
            }
            roots.clear();
        }
    } unmark;
    for (const Ref<Object>& root : roots) {
        bool covered = false;
        for (Ref<Object> above = root->parent; above && !covered; above = above->parent) covered = above->layoutRoot;
        if (!covered) Rebuild(root);
    }
}

}  // namespace engine

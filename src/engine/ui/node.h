#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace engine {

/// A point of a parent's rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// An object under construction, so that a layout or a template reads as the tree that it builds. The tree is inert
/// until it is given a parent in a scene, so every field is bound before anything wakes.
///
///     Node root("Counter");
///     const auto counter = root.Add<SimpleCurrencyCounter>();
///     root.Size(300, 80).Row(12).Holds({
///         Picture("Icon", "currency/soft").Size(72).As(counter->Icon),
///         Label("Amount").Flexible().As(counter->QuantityText),
///     });
///
/// Every call changes the object at once and gives the node back. The interface kit makes the common ones.
class Node {
public:
    /// A new, empty object.
    explicit Node(std::string name);
    /// An object built elsewhere, so that what other layout functions return nests as it is.
    Node(Ref<Object> object) : object(object) {}
    template <std::derived_from<Component> T>
    Node(Ref<T> component) : object(component->object) {}

    Ref<Object> object;

    // The tree.
    const Node& Holds(std::initializer_list<Node> children) const;
    const Node& Holds(const std::vector<Node>& children) const;
    const Node& Under(Ref<Object> parent) const;
    const Node& Named(std::string name) const;
    const Node& Inactive() const;

    // Components.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }
    /// The component of that kind on the object, or else the first below it. Throws when there is none.
    template <class T>
    Ref<T> Get() const {
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            const Ref<T> found = object->GetInChildren<T>();
            if (!found) ThrowMissing(typeid(T).name());
            return found;
        }
    }
    /// Adds a component: `.With<Mask>()`, `.With<Shine>([](Shine& shine) { shine.loop = false; })`.
    template <class T>
    const Node& With() const {
        Add<T>();
        return *this;
    }
    template <class T, class SetUp>
    const Node& With(SetUp setUp) const {
        setUp(*Add<T>());
        return *this;
    }
    /// Changes a component that is already there, found as by Get.
    template <class T, class Change>
    const Node& Edit(Change change) const {
        change(*Get<T>());
        return *this;
    }

    // Binding.
    /// Stores the object, or its component of the field's kind as found by Get, in a field or at the end of a list.
    template <class T>
    const Node& As(Ref<T>& field) const {
        field = Get<T>();
        return *this;
    }
    template <class T>
    const Node& As(std::vector<Ref<T>>& list) const {
        list.push_back(Get<T>());
        return *this;
    }
    /// The same for an inner object, by its path: `Bar(...).As("Fill", view->lifeFill)`.
    template <class Field>
    const Node& As(std::string_view path, Field& field) const {
        Inner(path).As(field);
        return *this;
    }
    /// Throws when there is no such descendant.
    Node Inner(std::string_view path) const;
    /// Binds a handler to the node's button: `.OnClick(popup, &PopupBase::Hide, false)`.
    template <class Target, class Method, class... Values>
    const Node& OnClick(Ref<Target> target, Method method, Values... values) const {
        Get<Button>()->onClick.Bind(target, method, values...);
        return *this;
    }

    // Placement; y is up.
    const Node& Size(float width, float height) const;
    const Node& Size(float side) const { return Size(side, side); }
    const Node& Width(float width) const;
    const Node& Height(float height) const;
    /// Offset from the parent's centre (or from the anchors already set); in the world, the local position.
    const Node& At(float x, float y) const;
    /// Puts the node's own such point on the parent's, plus an offset: `At(Anchor::TopRight, -30, -30)` is inside it.
    const Node& At(Anchor anchor, float x = 0, float y = 0) const;
    /// Puts the node's centre on the parent's such point, plus an offset; it then scales about its centre.
    const Node& CenterAt(Anchor anchor, float x = 0, float y = 0) const;
    /// Covers the parent, less a margin.
    const Node& Stretch(Padding margin = {}) const;
    /// A band of that height across the parent's whole width, less a margin at each side, at its Top, Center or Bottom.
    const Node& Band(Anchor edge, float height, float y = 0, float sideMargin = 0) const;
    const Node& Pivot(float x, float y) const;
    const Node& Scale(float scale) const;
    const Node& Scale(float x, float y) const;
    const Node& Rotate(float degrees) const;

    // Laying out its children, and itself.
    const Node& Row(float spacing = 0, Padding padding = {}) const;
    const Node& Column(float spacing = 0, Padding padding = {}) const;
    const Node& Grid(int columns, Vec2 cellSize, Vec2 spacing = {}, Padding padding = {}) const;
    /// Where the children of its row, column or grid gather; on a text, where the words do.
    const Node& Align(Anchor anchor) const;
    /// The children of its row take its height, those of its column its width.
    const Node& StretchChildren() const;
    /// Takes the size of its children, or of its text.
    const Node& FitWidth(float max = 1e6f) const;
    const Node& FitHeight(float max = 1e6f) const;
    const Node& Flexible(float share = 1) const;
    const Node& IgnoreLayout() const;

    // Its own image, text or sprite.
    const Node& Tint(Color color) const;
    const Node& Alpha(float alpha) const;
    const Node& Filled(Fill fill, float amount = 1) const;
    /// Takes the pointer, and keeps it from what is behind. A node with no graphic gets an invisible one.
    const Node& PointerTarget() const;
    /// For a sprite, a sorting group, a canvas or particles.
    const Node& Sorted(std::string layer, int order = 0) const;

private:
    [[noreturn]] void ThrowMissing(const char* kind) const;
};

/// A sprite in the world.
Node WorldSprite(std::string name, std::string_view sprite, float pixelsPerUnit = kPixelsPerUnit);
/// A canvas in the world, scaled so that what it holds is laid out in screen pixels.
Node WorldCanvas(std::string name);
/// A canvas over the whole screen.
Node OverlayCanvas(std::string name, int order = 0);

}  // namespace engine

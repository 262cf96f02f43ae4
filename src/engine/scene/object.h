#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

/// What a new parent leaves unchanged: the object's local placement, or where it is seen.
enum class Keep { Local, World };

/// A node of the scene tree: a name, a placement and components. An interface object has an anchored rectangle too.
///
/// A tree that hangs from no scene is inert: it can be read, changed and cloned, but nothing in it wakes. That is what
/// a template is, and how a layout is bound before it is given a parent. An inert tree goes with the scene during which
/// it was made, unless it is kept across scenes.
///
/// World space is in world units, except under an overlay canvas, where it is the virtual screen's pixels.
class Object final : public Entity {
public:
    /// Without a parent the object is inert; `Scenes::Root()` is the parent of a top-level object.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    /// A copy of this tree, with the same name and local placement; inert when given no parent.
    Ref<Object> Clone(Ref<Object> parent);
    /// Takes effect at once; the memory stays at least until the frame's end, so `this` outlives its own destruction.
    void Destroy();
    /// After game seconds.
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Lets this tree outlive scene loads. One that is in a scene moves out of it and stays awake.
    void KeepAcrossScenes();

    std::string name;
    /// The names from the top of the scene down to this one, joined by "/".
    std::string Path() const;

    // Activity.
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, under active ancestors, in a scene.
    bool IsActiveInScene() const { return activeInScene; }

    // The tree.
    Ref<Object> Parent() const { return parent; }
    /// An empty parent means the top of the current scene.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::Local);
    /// Walk `CopyOf(Children())` when the loop adds, moves or destroys any.
    const std::vector<Ref<Object>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const { return children.at(static_cast<std::size_t>(index)); }
    /// The child of that name, or the descendant at a path such as "Bar/Fill"; empty when there is none.
    Ref<Object> Find(std::string_view path) const;
    /// Also true of the object itself.
    bool IsUnder(Ref<Object> ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Components.
    /// On an active object the component wakes inside this call.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        component->kind = T::kKind;
        const Ref<T> added = component;
        Attach(component,
               [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); });
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// What the renderer, which asks it of every object in every frame, has made of the components. It is forgotten
    /// (0) whenever one is added, removed, enabled or disabled, as nothing else about them can change what it says.
    const std::uint64_t& DrawingNote() const { return drawingNote; }
    void KeepDrawingNote(std::uint64_t note) const { drawingNote = note; }

    // These find by kind, subclasses included; the searches take in this object and inactive ones, in tree order.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindComponent(Is<T>, Reach::Self));
    }
    template <class T>
    Ref<T> GetInChildren() const {
        return static_cast<T*>(FindComponent(Is<T>, Reach::Down));
    }
    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(FindComponent(Is<T>, Reach::Up));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Collect<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        return Collect<T>(Reach::Down);
    }

    // Placement. Rotations are Euler angles in degrees, drawn flat: z turns anticlockwise, 180 about y mirrors.
    Vec3 LocalPosition() const;
    /// LocalPosition().z, which the anchors never change, without the walk up to the parents' rectangles.
    float LocalZ() const { return offset.z; }
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x);
    void SetLocalY(float y);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale) { localScale = scale; }
    void SetLocalScale(float scale) { localScale = Vec3(scale); }
    /// The product of the scales from the top down.
    Vec3 WorldScale() const;
    Vec3 LocalRotation() const { return localRotation; }
    void SetLocalRotation(Vec3 degrees) { localRotation = degrees; }
    Vec3 Rotation() const;
    void SetRotation(Vec3 degrees);

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot one of its own; all start centred.
    // The anchored position runs from the anchors to the pivot, and the size delta is added to the anchors' span.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    const Vec2& Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    Vec2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 position) { offset = Vec3(position, offset.z); }
    void SetAnchoredX(float x) { offset.x = x; }
    void SetAnchoredY(float y) { offset.y = y; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    /// The size as seen, whatever the anchors.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// Whether anchors, pivot or size were ever set. Without a rectangle an object is placed from its parent's pivot.
    bool HasRect() const { return hasRect; }
    /// Around the pivot.
    Rect LocalRect() const;
    Rect WorldRect() const;

    /// For walks from the top down, which know the parent's rectangle already. Inline, as the renderer asks it of
    /// thousands of objects a frame, nearly all of them unturned.
    Rect LocalRectWithin(const Rect& parentRect) const {
        const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
        return {-pivot * size, (1.0f - pivot) * size};
    }
    Affine LocalToParentWithin(const Rect& parentRect) const {
        // The angles are tested as bits without the sign, which is cheaper than three comparisons and says the same:
        // -0 is no turn, and NaN is one.
        const auto turn = [](float degrees) { return std::bit_cast<std::uint32_t>(degrees) << 1; };
        if ((turn(localRotation.x) | turn(localRotation.y) | turn(localRotation.z)) != 0)
            return TurnedToParentWithin(parentRect);
        return {{localScale.x, 0}, {0, localScale.y}, Vec2(offset) + AnchorPoint(parentRect)};
    }

    /// Has the layouts around this object redone before the frame is drawn.
    void InvalidateLayout();

private:
    friend class Lifecycle;
    friend class Layouts;
    friend class Component;
    enum class Reach { Self, Down, Up };
    using KindTest = bool (*)(const Component&);

    explicit Object(std::string name) : name(std::move(name)) { StoreActive(activeSelf); }
    Object(const Object& original);

    template <class T>
    static bool Is(const Component& component) {
        if constexpr (T::kKind != ComponentKind::Other) {
            if (component.kind != T::kKind) return false;
        }
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    template <class T>
    std::vector<Ref<T>> Collect(Reach reach) const {
        std::vector<Ref<T>> found;
        for (Component* component : FindComponents(Is<T>, reach)) found.push_back(static_cast<T*>(component));
        return found;
    }

    void Attach(Component* component, Component* (*copy)(const Component&));
    Component* FindComponent(KindTest test, Reach reach) const;
    std::vector<Component*> FindComponents(KindTest test, Reach reach) const;
    void ReserveClone(CloneTable& table) const;
    Object* CopyTree() const;
    void Detach();
    void ForgetDrawingNote() { drawingNote = 0; }
    void StoreActive(bool value);
    /// The object came, went or moved among its siblings, which matters to a parent that lays them out.
    void InvalidatePlace();
    Vec2 AnchorPoint(const Rect& parentRect) const {
        if (!hasRect) return {};
        return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    }
    Affine TurnedToParentWithin(const Rect& parentRect) const;
    /// What ParentRect() is to this object: its parent's rectangle when it has a rectangle itself, or none.
    Rect ParentRect() const;
    /// Size() and LocalRect() when ParentRect() is `parentRect`, for walks that know it already.
    Vec2 SizeAmong(const Rect& parentRect) const;
    Rect LocalRectAmong(const Rect& parentRect) const;
    /// ToLocal(), which also gives this object's LocalRect() when asked for it.
    Vec3 ToLocalFindingRect(Vec3 worldPoint, Rect* ownRect) const;
    /// LocalToWorld(), which also gives this object's LocalRect() when asked for it.
    Affine LocalToWorldFindingRect(Rect* ownRect) const;
    /// Takes a point up to world space from the space of this object's parent, where `firstStep(parentRect)` puts it
    /// given ParentRect().
    template <class FirstStep>
    Vec3 Climb(FirstStep firstStep) const;

    Object* parent = nullptr;
    // Beside the links of the tree, as the walks up and down it read them together.
    bool hasRect = false;
    bool activeSelf = true;
    bool activeInScene = false;
    bool isSceneRoot = false;
    bool kept = false;
    bool dying = false;
    bool layoutPending = false;
    /// Among the roots of the layouts being redone.
    bool layoutRoot = false;
    std::vector<Ref<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    mutable std::uint64_t drawingNote = 0;

    Vec3 offset;
    Vec3 localScale{1, 1, 1};
    Vec3 localRotation;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;
};

/// Clones the tree of `original`'s object and gives its counterpart there: `Ref<Enemy> e = Clone(prefab, spawn);`.
template <class T>
Ref<T> Clone(Ref<T> original, Ref<Object> parent) {
    if constexpr (std::is_same_v<T, Object>) {
        return original->Clone(parent);
    } else {
        return original->object->Clone(parent)->template Get<T>();
    }
}

}  // namespace engine

/*
 * Builds, copies, rearranges, searches and takes apart the tree of objects. Each object points up
 * to its parent with a plain pointer and down to its children with a list of references, and the
 * two links are changed together. Changes to the tree or to activity are recorded here first and
 * then handed to Lifecycle, which may run component hooks, and to the layouts. Code after such a
 * call therefore has to allow for game code having run.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/lists.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"

// The tree and its components. Placement is in object_placement.cpp.

namespace engine {

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    auto* object = new Object(std::move(name));
    Lifecycle::Adopt(object);
    // Tested here because SetParent takes an empty parent to mean the scene's root, which would
    // bring an inert object into the scene.
    if (parent) object->SetParent(parent);
    return object;
}

// Parent, children, components and the state flags keep their defaults, so a copy starts out
// unattached; CopyTree fills in the links.
Object::Object(const Object& original)
    : Entity(original),
      name(original.name),
      hasRect(original.hasRect),
      offset(original.offset),
      localScale(original.localScale),
      localRotation(original.localRotation),
      anchorMin(original.anchorMin),
      anchorMax(original.anchorMax),
      pivot(original.pivot),
      sizeDelta(original.sizeDelta) {
    StoreActive(original.activeSelf);
}

void Object::StoreActive(bool value) {
    activeSelf = value;
    // Once destroyed, the object's place in the table may already lead to another.
    if (!IsDestroyed()) OwnSlot().active = value;
}

void Object::ReserveClone(CloneTable& table) const {
    table.Reserve(*this);
    for (const auto& component : components) table.Reserve(*component);
    for (const Ref<Object>& child : children) child->ReserveClone(table);
}

Object* Object::CopyTree() const {
    auto* copy = new Object(*this);
    Lifecycle::Adopt(copy);
    copy->components.reserve(components.size());
    copy->children.reserve(children.size());
    // The function stored by Attach makes a component of the same concrete type. The copy goes
    // straight into the list, past Attach, so nothing wakes while the tree is half built.
    for (const auto& component : components) copy->components.emplace_back(component->copy(*component));
    for (const Ref<Object>& child : children) {
        Object* childCopy = child->CopyTree();
        childCopy->parent = copy;
        copy->children.emplace_back(childCopy);
    }
    return copy;
}

Ref<Object> Object::Clone(Ref<Object> newParent) {
    Ref<Object> clone;
    {
        // The table is filled for the whole tree before the first copy is made, and lives until
        // the last one is. It is gone before SetParent, which can run hooks.
        CloneTable table;
        ReserveClone(table);
        clone = CopyTree();
    }
    if (newParent) clone->SetParent(newParent);
    return clone;
}

void Object::Destroy() {
    Lifecycle::Destroy(*this);
}

void Object::DestroyAfter(float seconds) {
    // Targets a component of its own, so that killing the object's tweens does not call the destruction off.
    Add<Component>()->After(seconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
    // Walks a copy, as destruction may change the list, and a child may be gone before its turn
    // comes.
    for (const Ref<Object>& child : CopyOf(children)) {
        if (child) child->Destroy();
    }
}

void Object::KeepAcrossScenes() {
    const Object* top = this;
    while (top->parent) top = top->parent;
    if (top->isSceneRoot) {
        SetParent(Scenes::KeptRoot(), Keep::World);
    } else {
        kept = true;
    }
}

std::string Object::Path() const {
    // The scene's root is left out: "Fill" under "Bar" at the top of a scene gives "Bar/Fill".
    return parent && !parent->isSceneRoot ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    StoreActive(value);
    InvalidatePlace();
    Lifecycle::RefreshActivity(*this);
    InvalidateLayout();
}

void Object::Detach() {
    if (!parent) return;
    // Has to come while the parent is still set, since it is the old parent's layout that loses a
    // child.
    InvalidatePlace();
    Remove(std::exchange(parent, nullptr)->children, this);
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (!newParent) newParent = Scenes::Root();
    if (newParent == parent || dying) return;
    // IsUnder also holds for the object itself, so this rules out both self-parenting and longer
    // cycles, on which the recursive walks would never end.
    if (newParent->IsUnder(this)) throw std::logic_error("an object cannot be put under itself: " + Path());

    const bool keepWorld = keep == Keep::World;
    // World values are read before Detach, as they depend on the old chain of parents.
    const Vec3 position = keepWorld ? Position() : Vec3{};
    const Vec3 rotation = keepWorld ? Rotation() : Vec3{};
    const Vec3 scale = keepWorld ? WorldScale() : Vec3{};
    const Vec2 size = keepWorld ? Size() : Vec2{};

    Detach();
    parent = newParent.Get();
    parent->children.emplace_back(this);
    if (keepWorld) {
        const Vec3 parentScale = parent->WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 becomes a local 3. Under a zero scale
            // no local value can restore it, so the old one stays.
            if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
        }
        if (hasRect) SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
    }
    InvalidatePlace();
    Lifecycle::RefreshActivity(*this);
    InvalidateLayout();
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const Ref<Object>& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A failed descent goes on to the next sibling: with two children named "Bar", "Bar/Fill"
        // is found even if only the second has a "Fill".
        if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

bool Object::IsUnder(Ref<Object> ancestor) const {
    return ancestor == this || (parent && parent->IsUnder(ancestor));
}

int Object::SiblingIndex() const {
    return parent ? IndexOf(parent->children, this) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const int from = SiblingIndex();
    // The index counts places after the object is taken out: moving A to 2 in A, B, C, D gives B,
    // C, A, D. Values out of range go to the nearest end.
    const int to = Clamp(index, 0, Count(siblings) - 1);
    if (from == to) return;
    siblings.erase(siblings.begin() + from);
    siblings.emplace(siblings.begin() + to, this);
    InvalidatePlace();
}

void Object::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

void Object::Attach(Component* component, Component* (*copy)(const Component&)) {
    component->object = this;
    component->copy = copy;
    components.emplace_back(component);
    ForgetDrawingNote();
    // Comes last, since the component may wake in this call and needs its object and its place in
    // the list. A dying object wakes nothing new.
    if (!dying) Lifecycle::Refresh(*component);
}

Component* Object::FindComponent(KindTest test, Reach reach) const {
    for (const auto& component : components) {
        if (test(*component)) return component.get();
    }
    // Upwards the nearest match wins; downwards an object's own components come before its
    // children's, and one child's whole subtree before the next child.
    if (reach == Reach::Up && parent) return parent->FindComponent(test, reach);
    if (reach == Reach::Down) {
        for (const Ref<Object>& child : children) {
            if (Component* found = child->FindComponent(test, reach)) return found;
        }
    }
    return nullptr;
}

std::vector<Component*> Object::FindComponents(KindTest test, Reach reach) const {
    std::vector<Component*> found;
    for (const auto& component : components) {
        if (test(*component)) found.push_back(component.get());
    }
    if (reach == Reach::Down) {
        for (const Ref<Object>& child : children) Append(found, child->FindComponents(test, reach));
    }
    return found;
}

void Object::InvalidatePlace() {
    if (parent && parent->hasRect && parent->Get<LayoutGroup>()) parent->InvalidateLayout();
}

void Object::InvalidateLayout() {
    Layouts::Invalidate(*this);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace engine {

class Object;
class Renderer;
class Tween;

/// What a component is to the renderer. The classes that draw, or that bear on how what is under them is drawn, say
/// which they are; every other component is None.
enum class DrawingRole : std::uint8_t {
    None,
    Sprite,
    Image,
    Text,
    Particles,
    SortingGroup,
    Canvas,
    CanvasGroup,
    RectClip,
    Mask
};

/// What a search by class can tell of a component without a cast. The classes that are searched for most often declare
/// theirs as `kKind`, and their subclasses share it; every other component is Other. A class with a kind derives from
/// none that has one.
enum class ComponentKind : std::uint8_t { Other, LayoutGroup, LayoutElement, SizeFitter, Canvas, Text, Button };

/// One piece of behaviour on an object, made by Object::Add. Cloning an object copy-constructs its components, so
/// their members must be copyable; Refs into the cloned tree then lead into the clone.
///
/// A component's methods may be called while its object is inactive, and before it has woken.
class Component : public Entity {
public:
    static constexpr ComponentKind kKind = ComponentKind::Other;

    Ref<Object> object;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in a scene.
    bool IsActiveAndEnabled() const;
    /// Takes this component off its object; `object->Destroy()` destroys the whole object.
    void RemoveFromObject();

    /// Runs a sequence at once, up to its first wait. It stops for good when the object or an ancestor is deactivated
    /// or destroyed, and does not start on an inactive object.
    SequenceHandle Run(Sequence sequence);
    void StopAllSequences();

    /// A delayed call in game seconds, as a tween that targets this component: it goes on while the object is
    /// inactive and ends with the component, so it may capture `this`. `After(0.5f, [this] { Hide(); }).Unscaled()`.
    Tween After(float seconds, Action action);

protected:
    /// Components that become active together wake in rising order of this, then in tree order.
    virtual int WakeOrder() const { return 0; }
    /// Once, inside the call that first makes the object active in a scene.
    virtual void OnWake() {}
    /// Inside each call that makes the component active and enabled.
    virtual void OnEnable() {}
    /// Once, before its first Update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Refs to it and to its tree still work here.
    virtual void OnDestroy() {}
    /// Takes the component off the per-frame list of Update for good: for one that finds it has nothing to do there.
    void StopUpdating() { life.updates = false; }

private:
    friend class Lifecycle;
    friend class Object;
    friend class Renderer;

    virtual DrawingRole Role() const { return DrawingRole::None; }

    // The defaults take the component off that hook's per-frame list, so only overrides cost anything.
    virtual void Update() { life.updates = false; }
    virtual void LateUpdate() { life.lateUpdates = false; }

    /// Where the component is in its life; a copy starts afresh.
    struct Life {
        Life() = default;
        Life(const Life&) {}
        bool woke = false;
        bool running = false;
        bool started = false;
        /// On the lists of those whose Update, or LateUpdate, runs each frame.
        bool listedForUpdate = false;
        bool listedForLateUpdate = false;
        bool dying = false;
        bool updates = true;
        bool lateUpdates = true;
        std::vector<SequenceHandle> sequences;
    };

    Life life;
    bool enabled = true;
    /// Its class's kKind, set by Object::Add.
    ComponentKind kind = ComponentKind::Other;
    Component* (*copy)(const Component&) = nullptr;
};

}  // namespace engine

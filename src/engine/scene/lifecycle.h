#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// The engine's own bookkeeping of objects: who owns them, and when each hook of a component runs.
class Lifecycle {
public:
    /// Takes ownership of a new object.
    static void Adopt(Object* object);
    static Ref<Object> CreateSceneRoot(std::string name, bool active);

    /// Brings a tree's activity in line with its parent's, running the hooks that this calls for.
    static void RefreshActivity(Object& object);
    /// Wakes, enables or disables one component, as its state asks.
    static void Refresh(Component& component);

    static void Destroy(Object& object);
    static void Destroy(Component& component);
    /// Destroys the inert trees; those kept across scenes only when told to.
    static void DestroyInertTrees(bool keptToo);

    static void RunPendingStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    /// Everything, or a share that keeps up with any rate of destruction.
    enum class Freeing { All, Some };
    /// Frees the memory of what was destroyed. Nothing of the game may be on the stack.
    static void FreeDestroyed(Freeing freeing = Freeing::All);

private:
    static void Propagate(Object& object, bool parentActive, std::vector<Ref<Component>>& changed);
    /// Into rising wake order, keeping tree order among equals.
    static void SortForWaking(std::vector<Ref<Component>>& components);
    static void CollectDying(Object& object, std::vector<Ref<Component>>& dying);
    static void SayFarewell(Component& component);
    static void Bury(Object& object);
    static void StartIfDue(Component& component);
};

}  // namespace engine

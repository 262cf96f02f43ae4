#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

/// The list of scenes and the one that is loaded.
class Scenes {
public:
    /// Fills the scene's root, which is inactive meanwhile: everything wakes together afterwards.
    using Builder = std::function<void(Ref<Object> root)>;

    /// A scene's index is its place in the order of registering.
    static void Register(std::string name, Builder builder);

    /// Takes effect at the frame's end: kept objects get their pending Start, the old scene goes entirely, then the new
    /// one is built.
    static void Load(std::string_view name);
    static void Load(int index);
    static bool IsLoadPending();

    /// Empty, and -1, before the first load.
    static const std::string& CurrentName();
    static int CurrentIndex();

    /// The parent of the current scene's top-level objects.
    static Ref<Object> Root();
    /// The parent of the objects that are kept across scenes.
    static Ref<Object> KeptRoot();

    /// The first object of that name, active or not, in the scene and then among the kept ones.
    static Ref<Object> Find(std::string_view name);
    template <class T>
    static Ref<T> FindComponent() {
        const Ref<T> found = Root()->GetInChildren<T>();
        return found ? found : KeptRoot()->GetInChildren<T>();
    }

    /// After a scene's objects have woken.
    static inline Event<> loaded;

private:
    friend class Engine;
    static void ApplyPendingLoad();
    static void Reset();
};

}  // namespace engine

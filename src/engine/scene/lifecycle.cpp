#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/lists.h"

namespace engine {
namespace {

/// An object by its instance number and its handle, which stops leading to it once it is buried: so burying leaves a
/// hole without looking the object up, and the holes are closed up once they are many.
struct Live {
    int id;
    detail::Handle handle;

    Object* Get() const {
        const detail::Slot& slot = detail::slots[handle.slot];
        return slot.generation == handle.generation ? static_cast<Object*>(slot.entity) : nullptr;
    }
};
/// By instance number, so that walks are in the order of creation. An object is adopted as it is made, so it nearly
/// always joins at the end.
std::vector<Live> liveObjects;
std::size_t liveCount = 0;
std::vector<std::unique_ptr<Entity>> destroyed;
std::vector<Ref<Component>> pendingStarts;
/// Two lists, as few components have a LateUpdate and each pass would otherwise visit every one that has an Update.
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> lateUpdating;
/// Whether a component on those lists may have stopped running since they were last tidied. One that runs again
/// before then keeps its place, so they are tidied after every frame in which one may have stopped, and only then.
bool listsUntidy = false;
/// Lists of components emptied and kept for the next change of activity, which would otherwise take one from the
/// heap each time something is shown. A pool, as a hook run by one change may cause another.
std::vector<std::vector<Ref<Component>>> spareLists;

/// Lends a list from the pool for the length of a scope.
class PooledList {
public:
    PooledList() {
        if (!spareLists.empty()) {
            list = std::move(spareLists.back());
            spareLists.pop_back();
        }
    }
    PooledList(const PooledList&) = delete;
    ~PooledList() {
        list.clear();
        spareLists.push_back(std::move(list));
    }
    std::vector<Ref<Component>> list;
};

/// The fault names the object, which is only looked up when there is one.
template <class Hook>
void RunHook(Component& component, const char* hookName, Hook hook) {
    try {
        hook();
    } catch (...) {
        const std::string path = component.object ? component.object->Path() : "a destroyed object";
        ReportFault(std::string(hookName) + " of " + path, std::current_exception());
    }
}

}  // namespace

void Lifecycle::Adopt(Object* object) {
    if (liveObjects.size() >= 2 * ++liveCount) std::erase_if(liveObjects, [](const Live& live) { return !live.Get(); });
    const Live live{object->InstanceId(), object->handle};
    if (liveObjects.empty() || liveObjects.back().id < live.id) {
        liveObjects.push_back(live);
    } else {
        liveObjects.insert(std::ranges::lower_bound(liveObjects, live.id, {}, &Live::id), live);
    }
}

Ref<Object> Lifecycle::CreateSceneRoot(std::string name, bool active) {
    const Ref<Object> root = Object::Create(std::move(name));
    root->isSceneRoot = true;
    root->StoreActive(active);
    root->activeInScene = active;
    return root;
}

void Lifecycle::Propagate(Object& object, bool parentActive, std::vector<Ref<Component>>& changed) {
    const bool active = parentActive && object.activeSelf;
    if (active == object.activeInScene) return;
    object.activeInScene = active;
    for (const auto& component : object.components) changed.emplace_back(component.get());
    // A child that is inactive itself stays inactive in the scene whatever its parent does, so it is passed over
    // unread.
    for (const Ref<Object>& child : object.children) {
        if (Object* awake = child.GetIfActive()) Propagate(*awake, active, changed);
    }
}

// Nearly always in order already; when not, the places are sorted along with the orders, as a stable sort would take a
// buffer from the heap each time something is shown.
void Lifecycle::SortForWaking(std::vector<Ref<Component>>& components) {
    // Kept between calls; no hook runs while they are in use.
    static std::vector<std::pair<int, std::size_t>> keys;
    static std::vector<Ref<Component>> sorted;
    keys.clear();
    bool inOrder = true;
    for (std::size_t place = 0; place < components.size(); ++place) {
        const int order = components[place]->WakeOrder();
        inOrder = inOrder && (keys.empty() || keys.back().first <= order);
        keys.emplace_back(order, place);
    }
    if (inOrder) return;
    std::ranges::sort(keys);
    sorted.clear();
    for (const auto& [order, place] : keys) sorted.push_back(components[place]);
    std::swap(components, sorted);
}

void Lifecycle::RefreshActivity(Object& object) {
    PooledList pooled;
    std::vector<Ref<Component>>& changed = pooled.list;
    Propagate(object, object.parent ? object.parent->activeInScene : object.isSceneRoot, changed);
    if (object.activeInScene) {
        SortForWaking(changed);
    } else {
        for (const Ref<Component>& component : changed) {
            if (component) component->StopAllSequences();
        }
    }
    for (const Ref<Component>& component : changed) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::Refresh(Component& component) {
    Component::Life& life = component.life;
    if (!life.woke && !life.dying && component.object->activeInScene) {
        life.woke = true;
        RunHook(component, "OnWake", [&] { component.OnWake(); });
    }

    const bool shouldRun = life.woke && component.IsActiveAndEnabled();
    if (shouldRun == life.running) return;
    life.running = shouldRun;
    if (!shouldRun) {
        if (life.listedForUpdate || life.listedForLateUpdate) listsUntidy = true;
        RunHook(component, "OnDisable", [&] { component.OnDisable(); });
        return;
    }
    if (!life.started) pendingStarts.emplace_back(&component);
    if (life.updates && !std::exchange(life.listedForUpdate, true)) updating.emplace_back(&component);
    if (life.lateUpdates && !std::exchange(life.listedForLateUpdate, true)) lateUpdating.emplace_back(&component);
    RunHook(component, "OnEnable", [&] { component.OnEnable(); });
}

void Lifecycle::CollectDying(Object& object, std::vector<Ref<Component>>& dying) {
    object.dying = true;
    for (const auto& component : object.components) dying.emplace_back(component.get());
    for (const Ref<Object>& child : object.children) CollectDying(*child, dying);
}

void Lifecycle::SayFarewell(Component& component) {
    if (std::exchange(component.life.dying, true)) return;
    component.StopAllSequences();
    if (std::exchange(component.life.running, false)) {
        if (component.life.listedForUpdate || component.life.listedForLateUpdate) listsUntidy = true;
        RunHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component.life.woke) RunHook(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void Lifecycle::Destroy(Object& object) {
    if (object.dying) return;
    PooledList pooled;
    std::vector<Ref<Component>>& dying = pooled.list;
    CollectDying(object, dying);
    for (const Ref<Component>& component : dying) {
        if (component) SayFarewell(*component);
    }
    if (object.IsDestroyed()) return;  // a hook destroyed an ancestor
    object.Detach();
    Bury(object);
}

void Lifecycle::Bury(Object& object) {
    // Burying runs no hook, so the list stays as it is while it is walked; its room goes with the object, later.
    for (const Ref<Object>& child : object.children) Bury(*child);
    object.children.clear();
    for (const auto& component : object.components) {
        component->life.dying = true;
        component->life.running = false;
        component->StopAllSequences();
        component->Retire();
    }
    object.parent = nullptr;
    object.dying = true;
    object.activeInScene = false;
    object.Retire();
    --liveCount;
    destroyed.emplace_back(&object);
}

void Lifecycle::Destroy(Component& component) {
    SayFarewell(component);
    if (component.IsDestroyed()) return;
    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    destroyed.push_back(std::move(*place));
    siblings.erase(place);
    component.object->ForgetDrawingNote();
    component.Retire();
}

void Lifecycle::DestroyInertTrees(bool keptToo) {
    std::vector<Ref<Object>> roots;
    for (const Live& live : liveObjects) {
        Object* object = live.Get();
        if (object && !object->parent && !object->isSceneRoot && (keptToo || !object->kept)) roots.emplace_back(object);
    }
    for (const Ref<Object>& root : roots) {
        if (root) Destroy(*root);
    }
}

void Lifecycle::StartIfDue(Component& component) {
    if (!component.life.running || std::exchange(component.life.started, true)) return;
    RunHook(component, "Start", [&] { component.Start(); });
}

void Lifecycle::RunPendingStarts() {
    while (!pendingStarts.empty()) {
        for (const Ref<Component>& component : std::exchange(pendingStarts, {})) {
            if (component) StartIfDue(*component);
        }
    }
}

// What is enabled during a pass joins the next one: the loops below stop at the count that they began with. One that
// they find gone, or done with its hook, cannot come back, so it may wait for the next tidying.

void Lifecycle::RunUpdates() {
    for (std::size_t index = 0, count = updating.size(); index < count; ++index) {
        Component* component = updating[index].Get();
        if (!component || !component->life.updates) {
            listsUntidy = true;
            continue;
        }
        if (!component->life.started) StartIfDue(*component);
        if (component->life.running) RunHook(*component, "Update", [&] { component->Update(); });
    }
}

void Lifecycle::RunLateUpdates() {
    for (std::size_t index = 0, count = lateUpdating.size(); index < count; ++index) {
        Component* component = lateUpdating[index].Get();
        if (!component || !component->life.lateUpdates) {
            listsUntidy = true;
            continue;
        }
        if (!component->life.started) StartIfDue(*component);
        if (component->life.running) RunHook(*component, "LateUpdate", [&] { component->LateUpdate(); });
    }
    if (!std::exchange(listsUntidy, false)) return;
    std::erase_if(updating, [](const Ref<Component>& component) {
        if (!component) return true;
        Component::Life& life = component->life;
        life.listedForUpdate = life.running && life.updates;
        return !life.listedForUpdate;
    });
    std::erase_if(lateUpdating, [](const Ref<Component>& component) {
        if (!component) return true;
        Component::Life& life = component->life;
        life.listedForLateUpdate = life.running && life.lateUpdates;
        return !life.listedForLateUpdate;
    });
}

void Lifecycle::FreeDestroyed(Freeing freeing) {
    // Emptied in turns with a second list, so that both keep their room and the next frame's dead take none from the
    // heap; freeing may destroy more, which go to the other.
    static std::vector<std::unique_ptr<Entity>> freeingNow;
    if (freeing == Freeing::All) {
        while (!destroyed.empty()) {
            std::swap(freeingNow, destroyed);
            freeingNow.clear();
        }
        return;
    }
    // A retired entity can no longer be reached, so only its memory is left to give back. A frame in which many die
    // would spend as long again freeing them; instead the oldest go first, and a share of the backlog each frame keeps
    // it from growing whatever the rate of deaths.
    constexpr std::size_t kLeast = 64;
    constexpr std::size_t kShare = 8;
    const std::size_t count = std::min(destroyed.size(), std::max(kLeast, destroyed.size() / kShare));
    const auto end = destroyed.begin() + static_cast<std::ptrdiff_t>(count);
    freeingNow.assign(std::make_move_iterator(destroyed.begin()), std::make_move_iterator(end));
    destroyed.erase(destroyed.begin(), end);
    freeingNow.clear();
}

}  // namespace engine

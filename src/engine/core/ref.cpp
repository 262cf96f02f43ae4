#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/retired.h"

namespace engine {
namespace detail {
namespace {

Slot emptySlot;

/// Where the copy of an original's handle goes while a tree is cloned.
struct Redirect {
    std::uint32_t generation = 0;
    Handle to;
};

struct Registry {
    std::vector<Slot> table{1};
    std::vector<std::uint32_t> freeSlots;
    /// By the original's slot, as every Ref copied during a clone looks itself up here; `to` is empty when unused.
    std::vector<Redirect> redirects;
    /// The slots of `redirects` in use, to clear them when the clone is done.
    std::vector<std::uint32_t> redirected;
    int lastInstanceId = 0;
};

/// Never freed, so that references held by statics stay safe to test while the process ends.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

Handle Allocate() {
    Registry& registry = TheRegistry();
    if (registry.freeSlots.empty()) {
        registry.freeSlots.push_back(static_cast<std::uint32_t>(registry.table.size()));
        registry.table.emplace_back();
        slots = registry.table.data();
    }
    const std::uint32_t slot = registry.freeSlots.back();
    registry.freeSlots.pop_back();
    slots[slot].active = false;
    return {slot, ++slots[slot].generation};
}

}  // namespace

Handle InClone(Handle original) {
    const auto& redirects = TheRegistry().redirects;
    if (original.slot >= redirects.size()) return original;
    const Redirect& redirect = redirects[original.slot];
    return redirect.to.slot != 0 && redirect.generation == original.generation ? redirect.to : original;
}

Slot* slots = &emptySlot;
bool cloning = false;
void (*entityRetired)(std::uint64_t key) = nullptr;

void RefBase::Fail() const {
    throw std::logic_error(handle.slot == 0 ? "an empty reference was used" : "a destroyed object was used");
}

}  // namespace detail

Entity::Entity() : handle(detail::Allocate()), instanceId(++detail::TheRegistry().lastInstanceId) {
    detail::slots[handle.slot].entity = this;
}

Entity::Entity(const Entity& original)
    : handle(detail::InClone(original.handle)), instanceId(++detail::TheRegistry().lastInstanceId) {
    if (handle == original.handle) handle = detail::Allocate();
    detail::slots[handle.slot].entity = this;
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    if (std::exchange(destroyed, true)) return;
    detail::slots[handle.slot].entity = nullptr;
    if (detail::entityRetired) detail::entityRetired(handle.Key());
    detail::TheRegistry().freeSlots.push_back(handle.slot);
}

CloneTable::CloneTable() {
    detail::cloning = true;
}

CloneTable::~CloneTable() {
    detail::cloning = false;
    detail::Registry& registry = detail::TheRegistry();
    for (const std::uint32_t slot : registry.redirected) registry.redirects[slot].to = {};
    registry.redirected.clear();
}

void CloneTable::Reserve(const Entity& original) {
    detail::Registry& registry = detail::TheRegistry();
    const detail::Handle from = original.handle;
    if (from.slot >= registry.redirects.size()) registry.redirects.resize(registry.table.size());
    registry.redirects[from.slot] = {from.generation, detail::Allocate()};
    registry.redirected.push_back(from.slot);
}

}  // namespace engine

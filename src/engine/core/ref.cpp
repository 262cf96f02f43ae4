#include "engine/core/ref.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine {
namespace detail {
namespace {

Slot emptySlot;

struct Registry {
    std::vector<Slot> table{1};
    std::vector<std::uint32_t> freeSlots;
    std::unordered_map<std::uint64_t, Handle> reserved;
    int lastInstanceId = 0;
};

bool cloning = false;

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
    return {slot, ++slots[slot].generation};
}

Handle InClone(Handle original) {
    const auto& reserved = TheRegistry().reserved;
    const auto found = reserved.find(original.Key());
    return found == reserved.end() ? original : found->second;
}

}  // namespace

Slot* slots = &emptySlot;

bool IsCloning() {
    return cloning;
}

RefBase::RefBase(const Entity* entity) : handle(entity ? entity->handle : Handle{}) {}
RefBase::RefBase(const RefBase& other) : handle(cloning ? InClone(other.handle) : other.handle) {}

Entity* RefBase::Require() const {
    if (Entity* entity = Find()) return entity;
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
    detail::TheRegistry().freeSlots.push_back(handle.slot);
}

CloneTable::CloneTable() {
    detail::cloning = true;
}

CloneTable::~CloneTable() {
    detail::cloning = false;
    detail::TheRegistry().reserved.clear();
}

void CloneTable::Reserve(const Entity& original) {
    detail::TheRegistry().reserved[original.handle.Key()] = detail::Allocate();
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/fault.h"
#include "engine/scene/object.h"

namespace engine::detail {

/// The enabled components of an object that are listeners of this kind.
template <class Listener>
std::vector<Ref<Component>> ListenersOn(Ref<Object> object) {
    std::vector<Ref<Component>> listeners;
    if (!object) return listeners;
    for (const auto& component : object->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Listener*>(component.get()))
            listeners.emplace_back(component.get());
    }
    return listeners;
}

/// The object or its nearest ancestor with such a listener.
template <class Listener>
Ref<Object> NearestWith(Ref<Object> object) {
    while (object && ListenersOn<Listener>(object).empty()) object = object->Parent();
    return object;
}

template <class Listener, class... Args>
void Tell(Ref<Object> object, void (Listener::*hook)(const Args&...), const Args&... args) {
    for (const Ref<Component>& component : ListenersOn<Listener>(object)) {
        if (component) Guard("a pointer handler", [&] { (dynamic_cast<Listener&>(*component).*hook)(args...); });
    }
}

}  // namespace engine::detail

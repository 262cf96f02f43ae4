/*
 * Keeps a list of named scenes and swaps the loaded one in two stages: Load only notes an index,
 * and ApplyPendingLoad later destroys the old tree and builds the new one. Indexes are positions
 * in that list, which only grows until Reset clears it. Objects hang under two roots, each made on
 * demand while missing, and a load replaces just the scene's.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/fault.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct Scene {
    std::string name;
    Scenes::Builder build;
};

std::vector<Scene> scenes;
std::optional<int> pendingIndex;
int currentIndex = -1;
Ref<Object> root;
Ref<Object> keptRoot;

Ref<Object> FindUnder(const Object& parent, std::string_view name) {
    for (const Ref<Object>& child : parent.Children()) {
        if (child->name == name) return child;
    }
    // The whole level is checked before going deeper, so a direct child wins over a deeper match
    // under an earlier sibling.
    for (const Ref<Object>& child : parent.Children()) {
        if (const Ref<Object> found = FindUnder(*child, name)) return found;
    }
    return {};
}

}  // namespace

void Scenes::Register(std::string name, Builder builder) {
    scenes.push_back({std::move(name), std::move(builder)});
}

void Scenes::Load(std::string_view name) {
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    if (scene == scenes.end()) throw std::out_of_range("there is no scene named " + std::string(name));
    pendingIndex = static_cast<int>(scene - scenes.begin());
}

void Scenes::Load(int index) {
    // A negative index becomes a huge unsigned one, so at() throws for it too.
    Load(scenes.at(static_cast<std::size_t>(index)).name);
}

bool Scenes::IsLoadPending() {
    return pendingIndex.has_value();
}

const std::string& Scenes::CurrentName() {
    static const std::string none;
    return currentIndex < 0 ? none : scenes[static_cast<std::size_t>(currentIndex)].name;
}

int Scenes::CurrentIndex() {
    return currentIndex;
}

Ref<Object> Scenes::Root() {
    if (!root) root = Lifecycle::CreateSceneRoot("Scene", true);
    return root;
}

Ref<Object> Scenes::KeptRoot() {
    if (!keptRoot) keptRoot = Lifecycle::CreateSceneRoot("Kept", true);
    return keptRoot;
}

Ref<Object> Scenes::Find(std::string_view name) {
    const Ref<Object> found = FindUnder(*Root(), name);
    return found ? found : FindUnder(*KeptRoot(), name);
}

void Scenes::ApplyPendingLoad() {
    if (!pendingIndex) return;
    Lifecycle::RunPendingStarts();
    // Read after the pending Starts, so a Load made by one of them counts now, and emptied before
    // the build, so a Load made by the builder stays pending for the next call.
    const int index = *std::exchange(pendingIndex, {});
    Root()->Destroy();
    Lifecycle::DestroyInertTrees(false);

    currentIndex = index;
    root = Lifecycle::CreateSceneRoot("Scene", false);
    Guard("building the scene " + CurrentName(), [&] { scenes[static_cast<std::size_t>(index)].build(root); });
    root->SetActive(true);
    loaded();
}

void Scenes::Reset() {
    Root()->Destroy();
    KeptRoot()->Destroy();
    Lifecycle::DestroyInertTrees(true);
    scenes.clear();
    pendingIndex.reset();
    currentIndex = -1;
    loaded = {};
}

}  // namespace engine

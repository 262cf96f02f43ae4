/*
 * Starts the game by opening the data folder, creating the engine and registering the scenes
 * before the first is loaded, and shuts down in reverse.
 */
#include "scenes/application.h"

#include "engine/platform/data_folder.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/sorting_layers.h"
#include "scenes/scene_builders.h"

namespace zolvane {

Application::Application(const std::string& dataFolder) {
    DataFolder::Open(dataFolder);
    engine.emplace();
    Sorting::SetLayers({std::begin(layers::kBackToFront), std::end(layers::kBackToFront)});
    Scenes::Register(kPreloadScene, BuildPreloadScene);
    Scenes::Register(kMenuScene, BuildMenuScene);
    Scenes::Register(kGameScene, BuildGameScene);
    Scenes::Load(kPreloadScene);
}

Application::~Application() {
    // After an explicit Close the engine is empty, so the folder is not closed twice.
    if (engine) Close();
}

bool Application::Close() {
    engine.reset();
    ReloadSceneSettings::Reset();
    return DataFolder::Close();
}

}  // namespace zolvane

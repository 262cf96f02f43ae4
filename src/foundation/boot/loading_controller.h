#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class GameSettings;

/// Runs the loading scene: chooses the language, waits for the SDK, the backend and the remote configuration, loads the
/// content, and opens the menu, or the first level for a new player. It runs again whenever the game is reloaded.
class LoadingController : public Component {
public:
    float LoadingProgress() const { return _PXProgress; }
    /// The saved language, or else the device's, which is then saved.
    static void InitLanguage();

    Shared<GameSettings> GS;

private:
    void OnWake() override;
    void Start() override;

    void OnNakamaComplete();
    Sequence InitialLoad();
    void LoadContent();
    void LoadMainMenu();
    void LoadGameScene();

    float _PXProgress = 0;
    bool _pelmoraLoaded = false;
    bool _nakamaLoaded = false;
};

/// Shows the loading controller's progress.
class LoadingScreenView : public Component {
public:
    void UpdateTimer(float progress) { _loadingBar->fillAmount = Clamp01(progress); }

    Ref<Image> _loadingBar;
    Ref<LoadingController> _controller;

private:
    void Update() override { UpdateTimer(_controller->LoadingProgress()); }
};

/// The title screen.
Ref<LoadingScreenView> BuildLoadingScreenView(Ref<LoadingController> controller);

}  // namespace zolvane

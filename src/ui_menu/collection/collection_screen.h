#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class MainMenuCollectionAchievementsTab;
class MainMenuCollectionEnemiesTab;
class MainMenuCollectionItemTab;

enum class CollectionType { Items, Enemies, Challenges };

/// What the player has met and done so far, in three tabs, each with rewards to collect.
class MainMenuCollectionScreen : public Component {
public:
    Ref<MainMenuCollectionItemTab> itemsTab;
    Ref<MainMenuCollectionEnemiesTab> enemiesTab;
    Ref<MainMenuCollectionAchievementsTab> achievementsTab;

    void Init();
    void Show(CollectionType tabType);
    void Hide() { object->SetActive(false); }

private:
    void CheckOnLockedTabs();
};

/// Covers its parent, and leaves room for the top bar. The detail cards of items and enemies go under `popupsParent`.
Ref<MainMenuCollectionScreen> BuildMainMenuCollectionScreen(Ref<Object> popupsParent);

}  // namespace zolvane

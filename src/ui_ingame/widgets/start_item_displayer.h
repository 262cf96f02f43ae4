#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class CharacterData;

/// The item that a hero starts a run with.
class StartItemDisplayer : public Component {
public:
    Ref<Image> icon;
    Ref<Image> background;

    void Refresh(Shared<CharacterData> character);
};

Ref<StartItemDisplayer> BuildStartItemDisplayer(float side = 140);

}  // namespace zolvane

#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class OldSaveManager;
class SerializableSaveData;

/// Builds a save root from the legacy key-value save. A section that fails is reported, and the others still move. It
/// can run again at any later start, should the save file be lost.
class SaveFromPlayerprefsToJSONTransitionManager : public Component {
public:
    Shared<SerializableSaveData> DoTransition();

    Shared<OldSaveManager> oldSaveManager;
    /// What went wrong in the last move, for the cheats menu; empty when nothing did.
    std::string transitionFuckedUpText;
};

}  // namespace zolvane

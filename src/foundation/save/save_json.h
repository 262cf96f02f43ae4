#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class SerializableSaveData;

/// The save file. It is written once, by the first-run set-up, and only ever seeds a new save: the progress made in
/// play goes to the backend layer's record files.
class SaveJSON : public Component {
public:
    /// Always gives a usable root; `transitionToSaveNotDone` is set on it when the legacy save must be moved instead.
    Shared<SerializableSaveData> LoadSave();
    void Save(const SerializableSaveData& root);
    /// Leaves the file empty.
    void CreateInitialSave();
    /// Empty when there is no file.
    std::string GetFullJsonString() const;

    /// The file was behind the legacy save.
    bool thereWasAnIssueWithTheTransition = false;

private:
    Shared<SerializableSaveData> ReadRoot() const;
};

}  // namespace zolvane

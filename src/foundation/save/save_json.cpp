/*
 * Reads the player's save from one JSON file and writes it back whole. Loading falls back to a
 * default root when the text is empty or cannot be parsed, then checks the file and the key-value
 * store to decide whether the older save must be moved. Reading strips the byte order mark that
 * writing adds.
 */
#include "foundation/save/save_json.h"

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "foundation/save/save_ranges.h"
#include "foundation/save/serializable_save_data.h"

namespace zolvane {
namespace {

std::string FilePath() {
    return DataFolder::Path("SaveFiles/playerSave.savefile");
}

}  // namespace

Shared<SerializableSaveData> SaveJSON::LoadSave() {
    const Shared<SerializableSaveData> root = ReadRoot();
    root->Init();
    if (!Files::Exists(FilePath())) {
        Log::Warning("File not found: {}", FilePath());
        root->transitionToSaveNotDone = true;
    } else if (root->Progression()->maxLevelGlobal < std::min(Prefs::GetInt("MaxLevelGlobal"), saved::kLastLevel)) {
        // Capping the stored level at kLastLevel keeps a larger value from flagging a finished
        // file. Below that cap, 9 against 12 is flagged and 12 against 12 is not.
        thereWasAnIssueWithTheTransition = true;
        root->transitionToSaveNotDone = true;
    }
    return root;
}

Shared<SerializableSaveData> SaveJSON::ReadRoot() const {
    try {
        const std::string text = GetFullJsonString();
        if (!text.empty()) return MakeShared<SerializableSaveData>(FromJson<SerializableSaveData>(text));
    } catch (const std::exception& error) {
        Log::Error("Failed to load save json : {}", error.what());
    }
    return MakeShared<SerializableSaveData>();
}

void SaveJSON::Save(const SerializableSaveData& root) {
    Files::ReplaceLater(FilePath(), std::string(kByteOrderMark) + ToJson(root, {.indented = true}));
}

void SaveJSON::CreateInitialSave() {
    Files::ReplaceLater(FilePath(), "");
}

std::string SaveJSON::GetFullJsonString() const {
    return std::string(WithoutByteOrderMark(Files::Read(FilePath()).value_or("")));
}

}  // namespace zolvane

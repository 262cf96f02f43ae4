/*
 * Gives save records their start from defaults, their save hook and their copying through JSON; a
 * record started from defaults is saved as soon as it has loaded.
 */
#include "backend/storage/server_base_data.h"

namespace zolvane {

void ServerBaseData::OnLoaded() {
    if (_hasBeenInitializedFromDefault) Save();
}

void ServerBaseData::Save() const {
    if (OnSave) OnSave(*this);
}

void ServerBaseData::Init() {
    InitFromDefaults();
    _hasBeenInitializedFromDefault = true;
}

Shared<ServerBaseData> ServerBaseData::Copy() const {
    const Shared<ServerBaseData> copy = NewOfSameKind();
    PopulateFromJsonValue(ToJsonValue(*this), *copy);
    return copy;
}

}  // namespace zolvane

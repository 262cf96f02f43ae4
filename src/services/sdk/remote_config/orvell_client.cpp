/*
 * Passes a class's first configured item to a reader and returns whether that worked, so a missing
 * entry, an empty list and a malformed item all give false.
 */
#include "services/sdk/remote_config/orvell_client.h"

#include "engine/platform/settings.h"

namespace zolvane {

bool OrvellClient::ReadItem(std::string_view name, const std::function<void(const Json&)>& read) {
    const Json& items = Settings::Get().remoteConfig[name];
    if (items.IsNull() || (items.IsArray() && items.Items().empty())) return false;
    try {
        read(items.IsArray() ? items.Items().front() : items);
        return true;
    } catch (const JsonError& error) {
        Log::Error("The settings file's remoteConfig.{} is ignored: {}", name, error.what());
        return false;
    }
}

}  // namespace zolvane

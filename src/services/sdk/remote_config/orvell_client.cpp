#include "services/sdk/remote_config/orvell_client.h"

#include <cxxabi.h>

#include "engine/platform/settings.h"

namespace zolvane {
namespace {

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> qualified(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return Split(qualified.get(), "::").back();
}

}  // namespace

bool OrvellClient::ReadItem(const std::type_info& type, const std::function<void(const Json&)>& read) {
    const std::string name = ClassName(type);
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

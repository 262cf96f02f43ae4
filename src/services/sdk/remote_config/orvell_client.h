#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The remote configuration. On the desktop it is the "remoteConfig" member of the settings file, which holds an item,
/// or a list of them, under the `kName` of each class.
class OrvellClient {
public:
    /// The first item of the class. One that cannot be read is logged and counts as absent.
    template <class T>
    static std::optional<T> GetItem() {
        T item;
        if (!ReadItem(T::kName, [&item](const Json& json) { PopulateFromJsonValue(json, item); })) return std::nullopt;
        return item;
    }

private:
    static bool ReadItem(std::string_view name, const std::function<void(const Json&)>& read);
};

}  // namespace zolvane

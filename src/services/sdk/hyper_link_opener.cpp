/*
 * Looks up the clicked position in its own object's Text and opens the link there, if any.
 */
#include "services/sdk/hyper_link_opener.h"

#include "engine/platform/device.h"

namespace zolvane {

void HyperLinkOpener::OnPointerClick(const PointerEvent& event) {
    if (const auto link = object->Get<Text>()->LinkAt(event.position)) Device::OpenUrl(*link);
}

}  // namespace zolvane

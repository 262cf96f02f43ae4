/*
 * Fits a top-most overlay canvas to the screen, centered on its middle.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace engine {

Canvas::Canvas(Space space, int order) : space(space) {
    sorting.order = order;
}

void Canvas::FitToScreen() {
    // A matching size ends it here, as Update asks again in every frame.
    if (space != Space::Overlay || object->SizeDelta() == Screen::Size()) return;
    if (object->Parent() && object->Parent()->GetInParents<Canvas>()) return;
    object->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    object->SetSizeDelta(Screen::Size());
    object->SetAnchoredPosition(Screen::Size() * 0.5f);
}

}  // namespace engine

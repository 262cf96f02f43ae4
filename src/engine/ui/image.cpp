/*
 * Gives an object its sprite's size, or leaves it alone without one.
 */
#include "engine/ui/image.h"

#include "engine/scene/object.h"

namespace engine {

void Image::SetNativeSize() {
    if (sprite) object->SetSize(sprite.Size());
}

}  // namespace engine

/*
 * Tracks enabled cameras, the newest usable one being the main one, and converts points between
 * world and screen through the one rectangle that View computes.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

std::vector<Ref<Camera>> enabledCameras;  // oldest first

}  // namespace

Ref<Camera> Camera::Main() {
    // Unusable cameras are dropped only once they are last in the list, which uncovers the one
    // enabled before.
    while (!enabledCameras.empty() && !(enabledCameras.back() && enabledCameras.back()->IsActiveAndEnabled())) {
        enabledCameras.pop_back();
    }
    return enabledCameras.empty() ? Ref<Camera>() : enabledCameras.back();
}

void Camera::OnEnable() {
    // Enabling again moves a camera to the end without listing it twice.
    std::erase_if(enabledCameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    enabledCameras.push_back(this);
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint) const {
    return {View().At(screenPoint / Screen::Size()), 0};
}

Vec2 Camera::WorldToScreen(Vec3 worldPoint) const {
    return WorldToViewport(worldPoint) * Screen::Size();
}

Vec2 Camera::WorldToViewport(Vec3 worldPoint) const {
    return View().FractionOf(Vec2(worldPoint));
}

Rect Camera::View() const {
    const Vec2 center(object->Position());
    // A halfHeight of 5 on a 1000 by 500 screen gives a half width of 10.
    const Vec2 half{halfHeight * Screen::Width() / Screen::Height(), halfHeight};
    return {center - half, center + half};
}

}  // namespace engine

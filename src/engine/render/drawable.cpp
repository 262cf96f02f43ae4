/*
 * Keeps the game's list of layers, finds a sorting's place in it, and runs the clock that moves a
 * shine across its drawable.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <set>

#include "engine/core/fault.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{Sorting().layer};
    return layers;
}

}  // namespace

void Sorting::SetLayers(std::vector<std::string> backToFront) {
    Layers() = std::move(backToFront);
    // Outdates the index that each Sorting remembers.
    ++layersGiven;
}

int Sorting::FindLayerIndex() const {
    const std::vector<std::string>& layers = Layers();
    const auto found = std::ranges::find(layers, layer);
    if (found == layers.end()) {
        static std::set<std::string> reported;
        if (reported.insert(layer).second) ReportFault("unknown sorting layer \"" + layer + '"');
    }
    // An unknown layer is remembered too, with the index one past the last, so it sorts in front
    // of the rest.
    foundLayer = layer;
    foundIndex = static_cast<int>(found - layers.begin());
    foundInList = layersGiven;
    return foundIndex;
}

void Shine::Play() {
    target = object->Get<Drawable>();
    elapsed = 0;
}

void Shine::Stop() {
    if (target) target->shine = 0;
    target = nullptr;
}

void Shine::Update() {
    if (!target) return;
    elapsed += Time::RealDelta();
    if (elapsed >= duration && !loop) return Stop();
    // With 0.7 and 1.5, the band crosses until 0.7, rests at 0 until 2.2, then starts again.
    if (elapsed >= duration + loopDelay) elapsed = 0;
    target->shine = elapsed < duration ? elapsed / duration : 0;
}

}  // namespace engine

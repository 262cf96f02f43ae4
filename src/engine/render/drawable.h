#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// What sprites, images and texts share: a tint and the shader's effects. Drawn while active and enabled.
class Drawable : public Component {
public:
    Color color;
    /// From 0 to 1: how far the picture is replaced by `flashColor`, keeping its shape.
    float flash = 0;
    Color flashColor;
    /// From 0 to 1: how far its colours are drained.
    float gray = 0;
    /// From 0 to 1: where a band of light lies as it crosses the picture. Unseen at either end, and on a text.
    float shine = 0;
    /// A further tint that runs from the top edge to the bottom one.
    Color gradientTop;
    Color gradientBottom;
    /// Adds its light to what is behind.
    bool additive = false;

    void SetAlpha(float alpha) { color.a = alpha; }
};

/// Where something is drawn in the world: by layer, then by order, then far z before near, then in tree order.
struct Sorting {
    std::string layer = "Default";
    int order = 0;

    /// The game names its layers, back to front. An unknown layer is a fault.
    static void SetLayers(std::vector<std::string> backToFront);
    /// Counted from the back. Inline, as the renderer asks it of every sorted thing in every frame.
    int LayerIndex() const {
        if (foundInList == layersGiven && foundLayer == layer) return foundIndex;
        return FindLayerIndex();
    }

    // The last answer, kept while neither the layer nor the game's list of layers changes: looking a name up in the
    // list for every sprite of every frame showed in the frame's cost. Public only so that a sorting may still be
    // written as {layer, order}; it is no part of what a sorting says.
    mutable std::string foundLayer;
    mutable int foundIndex = -1;
    mutable int foundInList = -1;

private:
    /// Counts the lists of layers given, so that an answer found in an older one is not trusted.
    static inline int layersGiven = 0;

    int FindLayerIndex() const;
};

/// Sorts everything under it as one, so that a fighter's parts never mingle with another's.
class SortingGroup : public Component {
public:
    Sorting sorting;

private:
    DrawingRole Role() const override { return DrawingRole::SortingGroup; }
};

/// Sweeps the shine across the drawable on its object. Enabling it plays it.
class Shine : public Component {
public:
    float duration = 0.7f;
    bool loop = true;
    float loopDelay = 1.5f;

    /// From the start, on real time.
    void Play();
    void Stop();

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

private:
    void Update() override;

    /// The drawable whose shine is running; empty when stopped.
    Ref<Drawable> target;
    float elapsed = 0;
};

}  // namespace engine

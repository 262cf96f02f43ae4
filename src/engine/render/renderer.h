#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable_painting.h"

namespace engine {

class Canvas;
class Component;
class Gpu;
class Object;
struct Sorting;

/// Turns the scene, as the main camera sees it, and the overlay canvases into a draw list.
///
/// One walk down the tree finds what is to be drawn and where, as draw commands, and gives each a sort key in a command
/// list: the world, each sorting group and each canvas has one, which its parent's list holds as one command. The lists
/// are then sorted, except for those of canvases, which keep tree order, and painted in that order into the draw list.
class Renderer {
public:
    /// Builds the frame for a surface with `density` pixels to each of the virtual screen's. It makes no OpenGL call.
    DrawList& Build(float density);
    /// Builds the frame and draws it on a surface of that many pixels, with bars where the shapes differ.
    void DrawFrame(Gpu& gpu, int width, int height);
    /// The pixels of such a surface that the virtual screen covers.
    static Rect ViewportIn(int width, int height);

private:
    /// What a draw command does; List paints a whole command list.
    enum class Action { Sprite, Image, Text, WorldParticles, OverlayParticles, PushClip, PushMask, PopClip, List };

    struct DrawCommand {
        Action action;
        /// Of Action::List.
        int list = 0;
        const Component* component = nullptr;
        Spot spot;
    };

    /// A command's place in its list: layer, order, far z before near, then the command's number, which rises in tree
    /// order. Packed so that one comparison sorts by all four.
    using SortKey = unsigned __int128;
    static SortKey SortKeyOf(int layer, int order, float z, int command);
    static int CommandOf(SortKey key);

    /// What an object hands down to its children.
    struct Context {
        Spot spot;
        float z = 0;
        float zScale = 1;
        int sortedList = 0;   // the world's, or the nearest sorting group's
        int canvasList = -1;  // none outside a canvas
        bool overlay = false;
    };

    struct Roles;

    void Visit(const Object& object, const Context& parent);
    void Collect(const Object& object, const Roles& roles, const Context& parent);
    void VisitChildren(const Object& object, const Context& context);
    bool EnterCanvas(const Object& object, const Canvas& canvas, Context& context);
    void AddDrawables(const Object& object, const Roles& roles, const Context& context);
    void AddDrawable(const Component& component, const Roles& roles, const Context& context);
    void AddCommand(const Context& context, Action action, const Component* component,
                    const Sorting* sorting = nullptr);
    int AddList(int parentList, int layer, int order, float z);
    int NewList();
    void PaintList(int list);
    void Paint(const DrawCommand& command);

    DrawList drawList;
    Affine worldToScreen;
    /// Where whatever names no sorting of its own goes.
    int defaultLayer = 0;
    std::vector<DrawCommand> commands;
    /// Kept from frame to frame for their memory; only the first `listCount` are in use.
    std::vector<std::vector<SortKey>> lists;
    int listCount = 0;
};

}  // namespace engine

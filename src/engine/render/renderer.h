#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable_painting.h"
#include "engine/render/painting_crew.h"

namespace engine {

class Canvas;
class Component;
class Gpu;
class Object;
struct Sorting;

/// Turns the scene, as the main camera sees it, and the overlay canvases into a draw list.
///
/// One walk down the tree finds what is to be drawn and where, and puts it in piles: the world, each sorting group and
/// each canvas is one. The piles are then sorted, except for those of canvases, and painted: by several threads at
/// once where there is much to paint, each into a share of the frame that is then put together in order.
class Renderer {
public:
    /// With `helpers` threads beside the main one to paint.
    explicit Renderer(int helpers = PaintingCrew::SpareCores(kMostHelpers));

    /// Builds the frame for a surface with `density` pixels to each of the virtual screen's. It makes no OpenGL call.
    DrawList& Build(float density);
    /// Builds the frame and draws it on a surface of that many pixels, with bars where the shapes differ.
    void DrawFrame(Gpu& gpu, int width, int height);
    /// The pixels of such a surface that the virtual screen covers.
    static Rect ViewportIn(int width, int height);
    /// How many frames were painted by several threads.
    int SharedFrames() const { return sharedFrames; }

    static constexpr int kMostHelpers = 3;

private:
    enum class Action { Sprite, Image, Text, WorldParticles, OverlayParticles, PushClip, PushMask, PopClip, Pile };

    struct Step {
        Action action;
        /// Painted whole by a step of Action::Pile.
        int pile = 0;
        const Component* component = nullptr;
        Spot spot;
    };

    /// A step in its place in a pile: layer, order, far z before near, then the step's number, which rises in tree
    /// order. Packed so that one comparison sorts by all four, and small, as a pile of a crowd is sorted every frame.
    using Rank = unsigned __int128;
    static Rank RankOf(int layer, int order, float z, int step);
    static int StepOf(Rank rank);

    /// What an object hands down to its children.
    struct Context {
        Spot spot;
        float z = 0;
        float zScale = 1;
        int sortedPile = 0;   // the world, or the nearest sorting group
        int canvasPile = -1;  // none outside a canvas
        bool overlay = false;
    };

    struct Roles;

    /// A step to paint, in painting order, with the clip that it is painted under.
    struct Entry {
        int step = 0;
        int clip = 0;
    };
    /// Where a share holds what an entry painted.
    struct Piece {
        int share = 0;
        size_t first = 0;
        size_t end = 0;
        /// Where the frame holds it.
        size_t at = 0;
    };

    /// What a walk gathers: steps in tree order, and piles that rank them. A walk of some of the children of a wide
    /// object, on a helper thread, gathers into a part of its own: the piles that it adds are numbered from
    /// kPilesOfPart, and what it puts into piles of the whole is kept aside. Parts are joined to the whole in tree
    /// order, which numbers their steps and piles as one walk would have.
    struct Gathering {
        struct Aside {
            int pile = 0;
            Rank rank = 0;
        };
        std::vector<Step> steps;
        /// Kept from frame to frame for their memory; only the first `pileCount` are in use.
        std::vector<std::vector<Rank>> piles;
        int pileCount = 0;
        bool part = false;
        std::vector<Aside> aside;
        /// A part met a crowd, which it leaves to the whole's walk.
        bool metCrowd = false;
        /// The child that holds it, from which on the part's run is left to the whole's walk.
        const Object* leftFrom = nullptr;
        /// A part is walked, and may be joined.
        std::atomic<bool> walked{false};

        void Clear();
        int NewPile();
        void Put(int pile, Rank rank);
    };
    static constexpr int kPilesOfPart = 1 << 24;

    void Visit(Gathering& into, const Object& object, const Context& parent);
    void Collect(Gathering& into, const Object& object, const Roles& roles, const Context& parent);
    void VisitChildren(Gathering& into, const Object& object, const Context& context);
    void VisitApart(const Object& object, const Context& context);
    void Join(Gathering& part);
    bool EnterCanvas(Gathering& into, const Object& object, const Canvas& canvas, Context& context);
    void AddDrawables(Gathering& into, const Object& object, const Roles& roles, const Context& context);
    void AddDrawable(Gathering& into, const Component& component, const Roles& roles, const Context& context);
    void AddStep(Gathering& into, const Context& context, Action action, const Component* component,
                 const Sorting* sorting = nullptr);
    int AddPile(Gathering& into, int parentPile, int layer, int order, float z);
    void PaintPile(int pile);
    void PaintStep(DrawList& target, const Step& step) const;
    bool PaintShared();
    bool LayOut(int pile);
    void LayOutText(const Step& step);
    bool PaintShare(int share);

    DrawList list;
    Affine worldToScreen;
    /// Where whatever names no sorting of its own goes.
    int defaultLayer = 0;
    Gathering whole;
    /// Whether the walk has laid out every text that it found.
    bool textsReady = true;
    /// The parts of the walk of wide objects' children, one to each run of them.
    std::vector<std::unique_ptr<Gathering>> parts;
    std::atomic<size_t> nextPart{0};
    /// The parts taken by the crowds being walked apart, one below another.
    size_t partsInUse = 0;

    // Painting on several threads: what each paints into, and what the frame's entries and clips are. The entries go
    // to whichever thread is free; texts are laid out beforehand, on this thread, during the walk.
    PaintingCrew crew;
    bool sharedLast = false;
    int sharedFrames = 0;
    std::vector<std::unique_ptr<DrawList>> shares;
    std::vector<Entry> entries;
    std::vector<DrawList::ClipState> clipStates;
    std::vector<Piece> pieces;
    /// Which shares a thread has begun to copy into the frame.
    std::vector<std::atomic<bool>> copyTaken;
    std::atomic<size_t> nextEntry{0};
    std::atomic<bool> gaveUp{false};
};

}  // namespace engine

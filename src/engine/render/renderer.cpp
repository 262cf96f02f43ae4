#include "engine/render/renderer.h"

#include <array>
#include <bit>
#include <exception>
#include <mutex>
#include <typeinfo>

#include "engine/core/fault.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kBarColor = Color::Hex(0x17101f);

constexpr int kWorldPile = 0;
constexpr int kOverlayPile = 1;
// Below this many steps a frame is painted faster than helpers can be woken.
constexpr size_t kShareFromSteps = 256;
// The children of an object with this many are walked on several threads, in runs of so many.
constexpr size_t kWideObject = 64;
constexpr size_t kChildrenInRun = 16;
// While it is true the walk goes on in several threads, and what all of them read stays as it is.
bool walkingApart = false;

// What a component means to the drawing of a frame.
enum class Role : uint8_t { None, Sprite, Image, Text, Particles, SortingGroup, Canvas, CanvasGroup, RectClip, Mask };

// Out of line, so that the lookup below stays small enough to be inlined where it is asked for every component.
[[gnu::noinline]] Role FindRole(const Component& component) {
    if (dynamic_cast<const SpriteRenderer*>(&component)) return Role::Sprite;
    if (dynamic_cast<const Image*>(&component)) return Role::Image;
    if (dynamic_cast<const Text*>(&component)) return Role::Text;
    if (dynamic_cast<const ParticleSystem*>(&component)) return Role::Particles;
    if (dynamic_cast<const SortingGroup*>(&component)) return Role::SortingGroup;
    if (dynamic_cast<const Canvas*>(&component)) return Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) return Role::CanvasGroup;
    if (dynamic_cast<const RectClip*>(&component)) return Role::RectClip;
    if (dynamic_cast<const Mask*>(&component)) return Role::Mask;
    return Role::None;
}

// Those casts on every component of every frame would cost more than all the rest, so each class is asked once.
[[gnu::always_inline]] inline Role RoleOf(const Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };
    static std::array<Known, 4093> known;
    const std::type_info* type = &typeid(component);
    Known& entry = known[reinterpret_cast<uintptr_t>(type) / alignof(std::type_info) % known.size()];
    if (entry.type == type) return entry.role;
    const Role role = FindRole(component);
    if (!walkingApart) entry = {type, role};
    return role;
}

Affine WorldToScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Placed(Screen::Size() / 2.f, Vec2(kPixelsPerUnit));
    const Rect view = camera->View();
    const Vec2 scale = Screen::Size() / view.Size();
    return Placed(-view.min * scale, scale);
}

// What the walk keeps of an object's components in the object's drawing note, so that it looks through them again
// only once they change. A component is named by its place in the object's list plus one; 0 names none.
struct Note {
    enum Flag : uint8_t { kKept = 1, kDraws = 2, kClips = 4, kSeveralFades = 8 };

    uint8_t flags = kKept;
    uint8_t canvas = 0;
    uint8_t group = 0;
    uint8_t mask = 0;
    uint8_t image = 0;
    /// The canvas group, when there is only one.
    uint8_t fade = 0;
    /// The component that draws, when only one does, and what it is.
    uint8_t drawable = 0;
    Role role = Role::None;

    static constexpr int kMostPlaces = 255;
};
static_assert(sizeof(Note) == sizeof(uint64_t));

// How far ahead of the walk its reads are asked for: far enough to wait less, near enough to be there still.
constexpr size_t kSlotsAhead = 8;
constexpr size_t kObjectsAhead = 4;

// A pool holds many idle objects, which are counted out without a look at them; the count stops once it is enough.
bool ActiveAtLeast(const std::vector<Ref<Object>>& children, size_t least) {
    size_t active = 0;
    for (size_t child = 0; child < children.size(); ++child) {
        if (child + kSlotsAhead < children.size()) children[child + kSlotsAhead].Prefetch();
        if (children[child].GetIfActive() && ++active == least) return true;
    }
    return false;
}

// Asks for the slots of an object's first children, so that they come while the object itself is placed and drawn:
// most lists are short, too short for the walk along them to ask far enough ahead.
void PrefetchFirstSlots(const std::vector<Ref<Object>>& children) {
    for (size_t child = 0; child < std::min(children.size(), kSlotsAhead); ++child) children[child].Prefetch();
}

// Calls `visit` on each active child in `first` to `end`. The walk waits on memory more than it computes: it asks for
// a child's slot some children ahead, and for the object once its slot has had time to come. The first few are asked
// for all at once, so that their reads overlap rather than follow each other.
template <class Visit>
[[gnu::always_inline]] inline void ForEachActive(const std::vector<Ref<Object>>& children, size_t first, size_t end,
                                                 Visit visit) {
    for (size_t child = first; child < std::min(end, first + kSlotsAhead); ++child) children[child].Prefetch();
    for (size_t child = first; child < std::min(end, first + kObjectsAhead); ++child) {
        if (const Object* ahead = children[child].GetIfActive()) ahead->Prefetch();
    }
    for (size_t child = first; child < end; ++child) {
        if (child + kSlotsAhead < end) children[child + kSlotsAhead].Prefetch();
        if (child + kObjectsAhead < end) {
            if (const Object* ahead = children[child + kObjectsAhead].GetIfActive()) ahead->Prefetch();
        }
        if (const Object* active = children[child].GetIfActive()) visit(*active);
    }
}

// Flipping the sign bit keeps the order of signed integers as unsigned ones.
constexpr uint32_t Rising(int value) {
    return static_cast<uint32_t>(value) ^ 0x80000000u;
}

}  // namespace

// The components of one object that bear on everything under it.
struct Renderer::Roles {
    [[gnu::always_inline]] explicit Roles(const Object& object) {
        const uint64_t kept = object.DrawingNote();
        if (kept == kNothing) return;
        if (!kept) {
            Look(object);
            return;
        }
        const auto note = std::bit_cast<Note>(kept);
        const std::unique_ptr<Component>* components = object.Components().data();
        const auto at = [components](uint8_t place) { return place ? components[place - 1].get() : nullptr; };
        image = static_cast<const Image*>(at(note.image));
        drawable = at(note.drawable);
        drawableRole = note.role;
        draws = note.flags & Note::kDraws;
        // Most objects only draw, and have nothing that frames what is under them.
        if (!(kept & kFraming)) return;
        canvas = static_cast<const Canvas*>(at(note.canvas));
        group = static_cast<const SortingGroup*>(at(note.group));
        mask = static_cast<const Mask*>(at(note.mask));
        clips = note.flags & Note::kClips;
        // The alpha is read anew each frame, as a fade changes it without touching the object.
        if (note.flags & Note::kSeveralFades) {
            FadeByAll(object);
        } else if (note.fade) {
            alpha *= Clamp01(static_cast<const CanvasGroup&>(*components[note.fade - 1]).alpha);
        }
    }

    /// The note of an object whose components mean nothing to the drawing, which is most of them.
    static constexpr uint64_t kNothing = std::bit_cast<uint64_t>(Note{});
    /// The bits of a note that name a canvas, a sorting group, a mask, a clip or a fade.
    static constexpr uint64_t kFraming = std::bit_cast<uint64_t>(
        Note{.flags = Note::kClips | Note::kSeveralFades, .canvas = 0xff, .group = 0xff, .mask = 0xff, .fade = 0xff});

    /// A leaf for which this holds adds nothing to the frame; many are idle parts of a pooled object.
    bool GatherNothing() const { return !draws && !canvas && !group && !clips && !mask; }

    const Canvas* canvas = nullptr;
    const SortingGroup* group = nullptr;
    const Mask* mask = nullptr;
    const Image* image = nullptr;
    /// The only enabled component that draws; null when several do.
    const Component* drawable = nullptr;
    Role drawableRole = Role::None;
    float alpha = 1;
    bool clips = false;
    bool draws = false;

private:
    [[gnu::noinline]] void FadeByAll(const Object& object) {
        for (const auto& component : object.Components()) Fade(*component);
    }

    void Fade(const Component& component) {
        if (RoleOf(component) == Role::CanvasGroup && component.IsEnabled() && !component.IsDestroyed())
            alpha *= Clamp01(static_cast<const CanvasGroup&>(component).alpha);
    }

    // Reads the components and notes what it found on the object.
    [[gnu::noinline]] void Look(const Object& object) {
        Note note;
        int draw = 0;
        int fades = 0;
        const auto& components = object.Components();
        for (int index = 0; index < std::ssize(components); ++index) {
            const Component* component = components[index].get();
            const Role role = RoleOf(*component);
            if (role == Role::None || component->IsDestroyed()) continue;
            const auto place = static_cast<uint8_t>(index + 1);
            // A canvas matters when it is disabled too: it hides its tree.
            if (role == Role::Canvas) {
                canvas = static_cast<const Canvas*>(component);
                note.canvas = place;
            }
            if (!component->IsEnabled()) continue;
            switch (role) {
                case Role::SortingGroup:
                    group = static_cast<const SortingGroup*>(component);
                    note.group = place;
                    break;
                case Role::CanvasGroup:
                    Fade(*component);
                    note.fade = place;
                    ++fades;
                    break;
                case Role::RectClip: clips = true; break;
                case Role::Mask:
                    mask = static_cast<const Mask*>(component);
                    note.mask = place;
                    break;
                case Role::Canvas: break;
                case Role::Image:
                    image = static_cast<const Image*>(component);
                    note.image = place;
                    [[fallthrough]];
                default:
                    drawable = component;
                    drawableRole = role;
                    note.drawable = place;
                    note.role = role;
                    ++draw;
            }
        }
        draws = draw > 0;
        if (draw > 1) drawable = nullptr;
        note.flags |= (draws ? Note::kDraws : 0) | (clips ? Note::kClips : 0) | (fades > 1 ? Note::kSeveralFades : 0);
        if (draw > 1) {
            note.drawable = 0;
            note.role = Role::None;
        }
        // An object with more components than a place can name is looked through every frame.
        if (std::ssize(components) <= Note::kMostPlaces) object.KeepDrawingNote(std::bit_cast<uint64_t>(note));
    }
};

Renderer::Renderer(int helpers) : crew(helpers) {
    for (int share = 0; share <= helpers; ++share) shares.push_back(std::make_unique<DrawList>(list.atlas));
    copyTaken = std::vector<std::atomic<bool>>(shares.size());
}

Rect Renderer::ViewportIn(int width, int height) {
    const float density = std::min(width / Screen::Width(), height / Screen::Height());
    const auto span = [](int available, float wanted) {
        // A bar of a pixel or so would only look like a fault.
        const int bar = std::max(0, TruncateToInt((available - wanted) / 2));
        return Vec2(bar, available - bar);
    };
    const Vec2 across = span(width, Screen::Width() * density);
    const Vec2 upward = span(height, Screen::Height() * density);
    return {{across[0], upward[0]}, {across[1], upward[1]}};
}

void Renderer::DrawFrame(Gpu& gpu, int width, int height) {
    const Rect viewport = ViewportIn(width, height);
    const Ref<Camera> camera = Camera::Main();
    const Color background = camera ? camera->background : kBlack;
    if (viewport.min == Vec2(0)) {
        gpu.Clear(background);
    } else {
        gpu.Clear(kBarColor);
        gpu.Clear(background, viewport);
    }
    gpu.Draw(Build(viewport.Height() / Screen::Height()), viewport);
}

DrawList& Renderer::Build(float density) {
    // Helpers take longer to wake than the walk takes: a frame like the last, which was shared, has them woken now.
    if (sharedLast) crew.Wake();
    Layouts::Flush();
    worldToScreen = WorldToScreen();
    whole.Clear();
    textsReady = true;
    whole.NewPile();
    whole.NewPile();
    defaultLayer = Sorting().LayerIndex();
    for (const Ref<Object>& root : {Scenes::Root(), Scenes::KeptRoot()}) {
        if (const Object* active = root.GetIfActive()) Visit(whole, *active, {.spot = {worldToScreen}});
    }

    // Whatever is on a canvas has the same layer, order and z, and so stays in tree order.
    for (std::vector<Rank>& pile : std::span(whole.piles).first(whole.pileCount)) {
        if (!std::ranges::is_sorted(pile)) std::ranges::sort(pile);
    }

    // Only the first pass may be shared: a second paints what the first found missing, on this thread.
    bool firstPass = true;
    sharedLast = crew.Helpers() > 0 && whole.steps.size() >= kShareFromSteps;
    if (!sharedLast) crew.Dismiss();
    list.Build(Screen::Size(), density, [&] {
        if (std::exchange(firstPass, false) && sharedLast) {
            if (PaintShared()) return;
            list.Begin(Screen::Size(), density);
        }
        PaintPile(kWorldPile);
        PaintPile(kOverlayPile);
    });
    return list;
}

// Only called on active objects: the test is made before the call, as a good part of what hangs in the tree is idle.
[[gnu::always_inline]] inline void Renderer::Visit(Gathering& into, const Object& object, const Context& parent) {
    const bool leaf = object.Children().empty();
    if (leaf && object.DrawingNote() == Roles::kNothing) return;
    const Roles roles(object);
    if (leaf && roles.GatherNothing()) return;
    Collect(into, object, roles, parent);
}

void Renderer::Collect(Gathering& into, const Object& object, const Roles& roles, const Context& parent) {
    // A tree faded out adds nothing, so it is not placed either.
    const float alpha = parent.spot.alpha * roles.alpha;
    if (alpha <= 0) return;
    PrefetchFirstSlots(object.Children());
    Context context = parent;
    context.spot = {parent.spot.toScreen * object.LocalToParentWithin(parent.spot.rect),
                    object.LocalRectWithin(parent.spot.rect), alpha};

    if (parent.canvasPile < 0) {
        context.z += object.LocalZ() * parent.zScale;
        context.zScale *= object.LocalScale().z;
        if (const SortingGroup* group = roles.group) {
            context.sortedPile =
                AddPile(into, parent.sortedPile, group->sorting.LayerIndex(), group->sorting.order, context.z);
        }
    }
    if (roles.canvas && !EnterCanvas(into, object, *roles.canvas, context)) return;
    if (roles.draws) AddDrawables(into, object, roles, context);

    const bool clips = context.canvasPile >= 0 && (roles.clips || roles.mask);
    if (clips) AddStep(into, context, roles.mask && roles.image ? Action::PushMask : Action::PushClip, roles.image);
    // Most objects that get this far are leaves that draw.
    if (!object.Children().empty()) VisitChildren(into, object, context);
    if (clips) AddStep(into, context, Action::PopClip, nullptr);
}

void Renderer::VisitChildren(Gathering& into, const Object& object, const Context& context) {
    const std::vector<Ref<Object>>& children = object.Children();
    // The walk waits on memory more than it computes, so a crowd is walked on several threads at once. A crowd met
    // within a part is left for this thread, which then shares it in turn: see VisitApart.
    if (children.size() >= kWideObject && crew.Helpers() > 0 && ActiveAtLeast(children, kWideObject)) {
        if (!into.part) return VisitApart(object, context);
        into.metCrowd = true;
        return;
    }
    ForEachActive(children, 0, children.size(), [&](const Object& active) { Visit(into, active, context); });
}

// Each thread takes runs of children in turn and walks them into a part of its own; this thread joins the parts in
// order as they come, so that joining goes on beside the walk. Nothing that the walk reads is written meanwhile, but
// for each object's own drawing note and sortings' own layer indexes, and each object is walked by one thread; the
// whole, which the joining writes, is read by this thread alone.
//
// A part stops before a child that holds a crowd, and leaves the rest of its run to this thread, which walks it once
// the helpers are done, sharing the crowd below, before it joins the parts that follow.
void Renderer::VisitApart(const Object& object, const Context& context) {
    const std::vector<Ref<Object>>& children = object.Children();
    const size_t runs = (children.size() + kChildrenInRun - 1) / kChildrenInRun;
    // A crowd below walks apart with parts of its own, after those of the crowd above.
    const size_t first = partsInUse;
    while (parts.size() < first + runs) {
        parts.push_back(std::make_unique<Gathering>());
        parts.back()->part = true;
    }
    const auto partOf = [&](size_t run) -> Gathering& { return *parts[first + run]; };
    for (size_t run = 0; run < runs; ++run) partOf(run).walked = false;
    partsInUse = first + runs;
    const struct Release {
        size_t& inUse;
        size_t first;
        ~Release() { inUse = first; }
    } release{partsInUse, first};
    nextPart = 0;
    walkingApart = true;
    // What a walk throws is thrown on as a walk on one thread would, once all are done.
    std::exception_ptr thrown;
    std::mutex throwing;
    std::atomic<bool> failed{false};
    const auto fail = [&] {
        const std::scoped_lock lock(throwing);
        thrown = std::current_exception();
        failed = true;
    };
    // Walks the next run that no thread has taken yet, if there is one.
    const auto walkNext = [&] {
        const size_t run = nextPart.fetch_add(1);
        if (run >= runs) return false;
        Gathering& part = partOf(run);
        try {
            part.Clear();
            const size_t end = std::min(children.size(), (run + 1) * kChildrenInRun);
            ForEachActive(children, run * kChildrenInRun, end, [&](const Object& active) {
                if (part.leftFrom) return;
                const size_t steps = part.steps.size();
                const int piles = part.pileCount;
                const size_t aside = part.aside.size();
                Visit(part, active, context);
                if (!part.metCrowd) return;
                // What the child added is taken back: steps, piles of the part's own, and ranks kept aside.
                part.steps.resize(steps);
                part.pileCount = piles;
                part.aside.resize(aside);
                part.leftFrom = &active;
            });
        } catch (...) {
            fail();
        }
        part.walked.store(true, std::memory_order_release);
        return true;
    };
    size_t joined = 0;
    crew.Run([&](int thread) {
        if (thread > 0) {
            while (walkNext()) {
            }
            return;
        }
        // This thread joins the parts in order, each as soon as it is walked, and walks runs itself meanwhile, until
        // a part leaves a child to it.
        while (joined < runs && !failed) {
            Gathering& next = partOf(joined);
            if (next.walked.load(std::memory_order_acquire)) {
                try {
                    Join(next);
                } catch (...) {
                    fail();
                }
                ++joined;
                if (next.leftFrom) break;
            } else if (!walkNext()) {
                PaintingCrew::Pause();
            }
        }
        while (walkNext()) {
        }
    });
    walkingApart = false;
    if (thrown) std::rethrow_exception(thrown);
    // The last part joined may have left the rest of its run; the parts after it are joined in turn.
    for (;;) {
        if (const Object* left = partOf(joined - 1).leftFrom) {
            const size_t run = joined - 1;
            const size_t end = std::min(children.size(), (run + 1) * kChildrenInRun);
            size_t from = run * kChildrenInRun;
            while (children[from].GetIfActive() != left) ++from;
            ForEachActive(children, from, end, [&](const Object& active) { Visit(whole, active, context); });
        }
        if (joined == runs) break;
        Join(partOf(joined++));
    }
}

void Renderer::Join(Gathering& part) {
    const int firstStep = static_cast<int>(whole.steps.size());
    const int firstPile = whole.pileCount;
    const auto renumbered = [firstStep](Rank rank) {
        return (rank & ~Rank{0xffffffffu}) | Rising(StepOf(rank) + firstStep);
    };
    // Copied in bulk and then mended, rather than step by step: the writes then overlap.
    whole.steps.insert(whole.steps.end(), part.steps.begin(), part.steps.end());
    const std::span<Step> joined = std::span(whole.steps).subspan(firstStep);
    bool texts = false;
    for (Step& step : joined) {
        if (step.action == Action::Pile) step.pile = step.pile - kPilesOfPart + firstPile;
        if (step.action != Action::Text) continue;
        // Another thread walked these texts, so none is at hand here: all are asked for before the first is laid
        // out, and their reads overlap rather than follow each other.
        const auto* text = reinterpret_cast<const char*>(step.component);
        for (size_t line = 0; line < sizeof(Text); line += 64) __builtin_prefetch(text + line);
        texts = true;
    }
    if (texts) {
        for (const Step& step : joined) {
            if (step.action == Action::Text) LayOutText(step);
        }
    }
    // The part's piles are handed over rather than copied, and it keeps those it gets back for their memory.
    for (std::vector<Rank>& ranks : std::span(part.piles).first(part.pileCount)) {
        std::vector<Rank>& pile = whole.piles[whole.NewPile()];
        pile.swap(ranks);
        for (Rank& rank : pile) rank = renumbered(rank);
    }
    for (const auto& [pile, rank] : part.aside) whole.piles[pile].push_back(renumbered(rank));
}

// Returns whether the canvas is shown.
bool Renderer::EnterCanvas(Gathering& into, const Object& object, const Canvas& canvas, Context& context) {
    if (!canvas.IsEnabled()) return false;
    if (canvas.space == Canvas::Space::Overlay) {
        if (!std::exchange(context.overlay, true)) context.spot.toScreen = object.LocalToWorld();
        context.canvasPile = AddPile(into, kOverlayPile, 0, canvas.sorting.order, 0);
    } else if (!context.overlay) {
        context.canvasPile =
            AddPile(into, context.sortedPile, canvas.sorting.LayerIndex(), canvas.sorting.order, context.z);
    }
    return true;
}

void Renderer::AddDrawables(Gathering& into, const Object& object, const Roles& roles, const Context& context) {
    if (roles.drawable) return AddDrawable(into, *roles.drawable, roles, context);
    for (const auto& component : object.Components()) {
        if (component->IsEnabled() && !component->IsDestroyed()) AddDrawable(into, *component, roles, context);
    }
}

void Renderer::AddDrawable(Gathering& into, const Component& component, const Roles& roles, const Context& context) {
    // The note knows what the only drawable is, which spares the lookup for nearly every object that draws.
    switch (&component == roles.drawable ? roles.drawableRole : RoleOf(component)) {
        case Role::Sprite:
            AddStep(into, context, Action::Sprite, &component, &static_cast<const SpriteRenderer&>(component).sorting);
            break;
        case Role::Image:
            if (!roles.mask || roles.mask->showImage) AddStep(into, context, Action::Image, &component);
            break;
        case Role::Text: AddStep(into, context, Action::Text, &component); break;
        case Role::Particles: {
            const auto& particles = static_cast<const ParticleSystem&>(component);
            const Action action = context.overlay ? Action::OverlayParticles : Action::WorldParticles;
            if (particles.ParticleCount() > 0) AddStep(into, context, action, &component, &particles.sorting);
            break;
        }
        default: break;
    }
}

void Renderer::AddStep(Gathering& into, const Context& context, Action action, const Component* component,
                       const Sorting* sorting) {
    const int step = static_cast<int>(into.steps.size());
    if (context.canvasPile >= 0) {
        into.Put(context.canvasPile, RankOf(0, 0, 0, step));
    } else {
        into.Put(context.sortedPile,
                 RankOf(sorting ? sorting->LayerIndex() : defaultLayer, sorting ? sorting->order : 0, context.z, step));
    }
    into.steps.push_back({action, 0, component, context.spot});
    // A part's texts wait until it is joined, as only this thread may lay texts out.
    if (action == Action::Text && !into.part) LayOutText(into.steps.back());
}

int Renderer::AddPile(Gathering& into, int parentPile, int layer, int order, float z) {
    const int pile = into.NewPile();
    into.Put(parentPile, RankOf(layer, order, z, static_cast<int>(into.steps.size())));
    into.steps.push_back({Action::Pile, pile});
    return pile;
}

Renderer::Rank Renderer::RankOf(int layer, int order, float z, int step) {
    // The bits of a float, made to fall as it rises: the far come first. Adding 0 makes -0 the same as 0.
    const auto bits = std::bit_cast<uint32_t>(z + 0.0f);
    const uint32_t falling = bits & 0x80000000u ? bits : ~bits & 0x7fffffffu;
    return static_cast<Rank>(Rising(layer)) << 96 | static_cast<Rank>(Rising(order)) << 64 |
           static_cast<uint64_t>(falling) << 32 | Rising(step);
}

int Renderer::StepOf(Rank rank) {
    return static_cast<int>(static_cast<uint32_t>(rank) ^ Rising(0));
}

void Renderer::Gathering::Clear() {
    steps.clear();
    metCrowd = false;
    leftFrom = nullptr;
    pileCount = 0;
    aside.clear();
}

int Renderer::Gathering::NewPile() {
    if (pileCount == std::ssize(piles)) piles.emplace_back();
    piles[pileCount].clear();
    return (part ? kPilesOfPart : 0) + pileCount++;
}

// Inline, as it is called for every step.
[[gnu::always_inline]] inline void Renderer::Gathering::Put(int pile, Rank rank) {
    if (!part) return piles[pile].push_back(rank);
    if (pile < kPilesOfPart) return aside.push_back({pile, rank});
    piles[pile - kPilesOfPart].push_back(rank);
}

void Renderer::PaintPile(int pile) {
    for (const Rank rank : whole.piles[pile]) {
        const Step& step = whole.steps[StepOf(rank)];
        if (step.action == Action::Pile) {
            PaintPile(step.pile);
        } else {
            Guard("drawing", [&] { PaintStep(list, step); });
        }
    }
}

void Renderer::PaintStep(DrawList& target, const Step& step) const {
    const auto& [action, pile, component, spot] = step;
    switch (action) {
        case Action::Sprite: return PaintSprite(target, static_cast<const SpriteRenderer&>(*component), spot);
        case Action::Image: return PaintImage(target, static_cast<const Image&>(*component), spot);
        case Action::Text: return PaintText(target, static_cast<const Text&>(*component), spot);
        case Action::WorldParticles:
            return static_cast<const ParticleSystem&>(*component).Draw(target, worldToScreen, spot.alpha);
        case Action::OverlayParticles:
            return static_cast<const ParticleSystem&>(*component).Draw(target, {}, spot.alpha);
        case Action::PushClip: return target.PushClip(spot.toScreen.Apply(spot.rect));
        case Action::PushMask: return PushImageAsMask(target, static_cast<const Image&>(*component), spot);
        case Action::PopClip: return target.PopClip();
        case Action::Pile: return;
    }
}

// Paints the frame on several threads, each into a share, and puts the shares together in painting order. Nothing that
// the threads share may change meanwhile: where something would have to, such as a picture not yet in the atlas, the
// attempt is given up, and the caller paints the frame on this thread as usual. A step that throws gives it up too,
// so that painting it again reports the fault as usual.
bool Renderer::PaintShared() {
    if (!textsReady) {
        crew.Dismiss();
        return false;
    }
    entries.clear();
    clipStates.assign(1, list.Clipping());
    if (!LayOut(kWorldPile) || !LayOut(kOverlayPile)) {
        crew.Dismiss();
        return false;
    }

    for (const auto& share : shares) share->BeginShare(list);
    pieces.resize(entries.size());
    nextEntry = 0;
    gaveUp = false;
    crew.Run([this](int share) {
        if (!PaintShare(share)) gaveUp = true;
    });
    if (gaveUp) return false;

    // What each share painted is placed in painting order on this thread, and then copied by the thread that painted
    // it, whose cache still holds it; a share whose thread comes late is copied by another.
    for (Piece& piece : pieces) piece.at = list.Place(*shares[piece.share], piece.first, piece.end);
    for (std::atomic<bool>& taken : copyTaken) taken.store(false, std::memory_order_relaxed);
    crew.Run([this](int thread) {
        const int count = static_cast<int>(shares.size());
        for (int next = 0; next < count; ++next) {
            const int share = (thread + next) % count;
            if (copyTaken[share].exchange(true, std::memory_order_relaxed)) continue;
            for (const Piece& piece : pieces) {
                if (piece.share == share) list.Fill(*shares[share], piece.first, piece.end, piece.at);
            }
        }
    });
    ++sharedFrames;
    return true;
}

// Lists the steps of a pile in painting order, and clips as they say, on this thread.
bool Renderer::LayOut(int pile) {
    for (const Rank rank : whole.piles[pile]) {
        const int index = StepOf(rank);
        const Step& step = whole.steps[index];
        switch (step.action) {
            case Action::Pile:
                if (!LayOut(step.pile)) return false;
                break;
            case Action::PushClip:
            case Action::PushMask:
            case Action::PopClip: {
                const SharedPainting reading;
                try {
                    PaintStep(list, step);
                } catch (...) {
                    return false;
                }
                if (SharedPainting::GaveUp()) return false;
                clipStates.push_back(list.Clipping());
                break;
            }
            default: entries.push_back({index, static_cast<int>(clipStates.size()) - 1});
        }
    }
    return true;
}

// Lays a text out as PaintText will, on this thread, so that any thread may then paint it. Texts are laid out as the
// walk finds them, or as the part that holds them is joined, while the helpers walk on: nothing that the walk reads
// changes. A text that fails leaves the frame to this thread, whose painting reports the fault as usual.
void Renderer::LayOutText(const Step& step) {
    const auto& text = static_cast<const Text&>(*step.component);
    if (text.GetText().empty() || text.color.a <= 0) return;
    try {
        text.LayoutIn(step.spot.rect.Size());
    } catch (...) {
        textsReady = false;
    }
}

// Paints entries into one share until none is left, or until it has to give up.
bool Renderer::PaintShare(int share) {
    constexpr size_t kEntriesTaken = 16;
    const SharedPainting reading;
    DrawList& target = *shares[share];
    const auto paint = [&](size_t index) {
        const Entry& entry = entries[index];
        target.ClipTo(clipStates[entry.clip]);
        Piece& piece = pieces[index];
        piece = {share, target.Vertices().size(), 0};
        try {
            PaintStep(target, whole.steps[entry.step]);
        } catch (...) {
            SharedPainting::GiveUp();
        }
        piece.end = target.Vertices().size();
        return !SharedPainting::GaveUp() && !gaveUp;
    };
    for (size_t first = nextEntry.fetch_add(kEntriesTaken); first < entries.size();
         first = nextEntry.fetch_add(kEntriesTaken)) {
        for (size_t index = first; index < std::min(first + kEntriesTaken, entries.size()); ++index) {
            if (!paint(index)) return false;
        }
    }
    return true;
}

}  // namespace engine

#include "engine/render/renderer.h"

#include <array>
#include <bit>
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
    if (entry.type != type) entry = {type, FindRole(component)};
    return entry.role;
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
        canvas = static_cast<const Canvas*>(at(note.canvas));
        group = static_cast<const SortingGroup*>(at(note.group));
        mask = static_cast<const Mask*>(at(note.mask));
        image = static_cast<const Image*>(at(note.image));
        drawable = at(note.drawable);
        drawableRole = note.role;
        clips = note.flags & Note::kClips;
        draws = note.flags & Note::kDraws;
        // The alpha is read anew each frame, as a fade changes it without touching the object.
        if (note.flags & Note::kSeveralFades) {
            FadeByAll(object);
        } else if (note.fade) {
            alpha *= Clamp01(static_cast<const CanvasGroup&>(*components[note.fade - 1]).alpha);
        }
    }

    /// The note of an object whose components mean nothing to the drawing, which is most of them.
    static constexpr uint64_t kNothing = std::bit_cast<uint64_t>(Note{});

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
    Layouts::Flush();
    worldToScreen = WorldToScreen();
    steps.clear();
    pileCount = 0;
    NewPile();
    NewPile();
    defaultLayer = Sorting().LayerIndex();
    for (const Ref<Object>& root : {Scenes::Root(), Scenes::KeptRoot()}) {
        if (root && root->IsActiveSelf()) Visit(*root, {.spot = {worldToScreen}});
    }

    // Whatever is on a canvas has the same layer, order and z, and so stays in tree order.
    for (std::vector<Rank>& pile : std::span(piles).first(pileCount)) {
        if (!std::ranges::is_sorted(pile)) std::ranges::sort(pile);
    }

    list.Build(Screen::Size(), density, [this] {
        PaintPile(kWorldPile);
        PaintPile(kOverlayPile);
    });
    return list;
}

// Only called on active objects: the test is made before the call, as a good part of what hangs in the tree is idle.
[[gnu::always_inline]] inline void Renderer::Visit(const Object& object, const Context& parent) {
    const bool leaf = object.Children().empty();
    if (leaf && object.DrawingNote() == Roles::kNothing) return;
    const Roles roles(object);
    if (leaf && roles.GatherNothing()) return;
    Collect(object, roles, parent);
}

void Renderer::Collect(const Object& object, const Roles& roles, const Context& parent) {
    Context context = parent;
    context.spot = {parent.spot.toScreen * object.LocalToParentWithin(parent.spot.rect),
                    object.LocalRectWithin(parent.spot.rect), parent.spot.alpha * roles.alpha};
    if (context.spot.alpha <= 0) return;

    if (parent.canvasPile < 0) {
        context.z += object.LocalZ() * parent.zScale;
        context.zScale *= object.LocalScale().z;
        if (const SortingGroup* group = roles.group) {
            context.sortedPile =
                AddPile(parent.sortedPile, group->sorting.LayerIndex(), group->sorting.order, context.z);
        }
    }
    if (roles.canvas && !EnterCanvas(object, *roles.canvas, context)) return;
    if (roles.draws) AddDrawables(object, roles, context);

    const bool clips = context.canvasPile >= 0 && (roles.clips || roles.mask);
    if (clips) AddStep(context, roles.mask && roles.image ? Action::PushMask : Action::PushClip, roles.image);
    for (const Ref<Object>& child : object.Children()) {
        const Object* alive = child.Get();
        if (alive && alive->IsActiveSelf()) Visit(*alive, context);
    }
    if (clips) AddStep(context, Action::PopClip, nullptr);
}

// Returns whether the canvas is shown.
bool Renderer::EnterCanvas(const Object& object, const Canvas& canvas, Context& context) {
    if (!canvas.IsEnabled()) return false;
    if (canvas.space == Canvas::Space::Overlay) {
        if (!std::exchange(context.overlay, true)) context.spot.toScreen = object.LocalToWorld();
        context.canvasPile = AddPile(kOverlayPile, 0, canvas.sorting.order, 0);
    } else if (!context.overlay) {
        context.canvasPile = AddPile(context.sortedPile, canvas.sorting.LayerIndex(), canvas.sorting.order, context.z);
    }
    return true;
}

void Renderer::AddDrawables(const Object& object, const Roles& roles, const Context& context) {
    if (roles.drawable) return AddDrawable(*roles.drawable, roles, context);
    for (const auto& component : object.Components()) {
        if (component->IsEnabled() && !component->IsDestroyed()) AddDrawable(*component, roles, context);
    }
}

void Renderer::AddDrawable(const Component& component, const Roles& roles, const Context& context) {
    // The note knows what the only drawable is, which spares the lookup for nearly every object that draws.
    switch (&component == roles.drawable ? roles.drawableRole : RoleOf(component)) {
        case Role::Sprite:
            AddStep(context, Action::Sprite, &component, &static_cast<const SpriteRenderer&>(component).sorting);
            break;
        case Role::Image:
            if (!roles.mask || roles.mask->showImage) AddStep(context, Action::Image, &component);
            break;
        case Role::Text: AddStep(context, Action::Text, &component); break;
        case Role::Particles: {
            const auto& particles = static_cast<const ParticleSystem&>(component);
            const Action action = context.overlay ? Action::OverlayParticles : Action::WorldParticles;
            if (particles.ParticleCount() > 0) AddStep(context, action, &component, &particles.sorting);
            break;
        }
        default: break;
    }
}

void Renderer::AddStep(const Context& context, Action action, const Component* component, const Sorting* sorting) {
    const int step = static_cast<int>(steps.size());
    if (context.canvasPile >= 0) {
        piles[context.canvasPile].push_back(RankOf(0, 0, 0, step));
    } else {
        piles[context.sortedPile].push_back(
            RankOf(sorting ? sorting->LayerIndex() : defaultLayer, sorting ? sorting->order : 0, context.z, step));
    }
    steps.push_back({action, 0, component, context.spot});
}

int Renderer::AddPile(int parentPile, int layer, int order, float z) {
    const int pile = NewPile();
    piles[parentPile].push_back(RankOf(layer, order, z, static_cast<int>(steps.size())));
    steps.push_back({Action::Pile, pile});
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

int Renderer::NewPile() {
    if (pileCount == std::ssize(piles)) piles.emplace_back();
    piles[pileCount].clear();
    return pileCount++;
}

void Renderer::PaintPile(int pile) {
    for (const Rank rank : piles[pile]) {
        const Step& step = steps[StepOf(rank)];
        if (step.action == Action::Pile) {
            PaintPile(step.pile);
        } else {
            Guard("drawing", [&] { PaintStep(step); });
        }
    }
}

void Renderer::PaintStep(const Step& step) {
    const auto& [action, pile, component, spot] = step;
    switch (action) {
        case Action::Sprite: return PaintSprite(list, static_cast<const SpriteRenderer&>(*component), spot);
        case Action::Image: return PaintImage(list, static_cast<const Image&>(*component), spot);
        case Action::Text: return PaintText(list, static_cast<const Text&>(*component), spot);
        case Action::WorldParticles:
            return static_cast<const ParticleSystem&>(*component).Draw(list, worldToScreen, spot.alpha);
        case Action::OverlayParticles: return static_cast<const ParticleSystem&>(*component).Draw(list, {}, spot.alpha);
        case Action::PushClip: return list.PushClip(spot.toScreen.Apply(spot.rect));
        case Action::PushMask: return PushImageAsMask(list, static_cast<const Image&>(*component), spot);
        case Action::PopClip: return list.PopClip();
        case Action::Pile: return;
    }
}

}  // namespace engine

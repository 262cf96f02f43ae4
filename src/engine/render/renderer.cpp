#include "engine/render/renderer.h"

#include <bit>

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

constexpr int kWorldList = 0;
constexpr int kOverlayList = 1;

using Role = DrawingRole;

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
    explicit Roles(const Object& object) {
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
    void FadeByAll(const Object& object) {
        for (const auto& component : object.Components()) Fade(*component);
    }

    void Fade(const Component& component) {
        if (component.Role() == Role::CanvasGroup && component.IsEnabled() && !component.IsDestroyed())
            alpha *= Clamp01(static_cast<const CanvasGroup&>(component).alpha);
    }

    // Reads the components and notes what it found on the object.
    void Look(const Object& object) {
        Note note;
        int draw = 0;
        int fades = 0;
        const auto& components = object.Components();
        for (int index = 0; index < std::ssize(components); ++index) {
            const Component* component = components[index].get();
            const Role role = component->Role();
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
    commands.clear();
    listCount = 0;
    NewList();
    NewList();
    defaultLayer = Sorting().LayerIndex();
    for (const Ref<Object>& root : {Scenes::Root(), Scenes::KeptRoot()}) {
        if (const Object* active = root.GetIfActive()) Visit(*active, {.spot = {worldToScreen}});
    }

    // Whatever is on a canvas has the same layer, order and z, and so stays in tree order.
    for (std::vector<SortKey>& list : std::span(lists).first(listCount)) {
        if (!std::ranges::is_sorted(list)) std::ranges::sort(list);
    }
    drawList.Build(Screen::Size(), density, [this] {
        PaintList(kWorldList);
        PaintList(kOverlayList);
    });
    return drawList;
}

// Only called on active objects: the test is made before the call, as a good part of what hangs in the tree is idle.
void Renderer::Visit(const Object& object, const Context& parent) {
    const bool leaf = object.Children().empty();
    if (leaf && object.DrawingNote() == Roles::kNothing) return;
    const Roles roles(object);
    if (leaf && roles.GatherNothing()) return;
    Collect(object, roles, parent);
}

void Renderer::Collect(const Object& object, const Roles& roles, const Context& parent) {
    // A tree faded out adds nothing, so it is not placed either.
    const float alpha = parent.spot.alpha * roles.alpha;
    if (alpha <= 0) return;
    Context context = parent;
    context.spot = {parent.spot.toScreen * object.LocalToParentWithin(parent.spot.rect),
                    object.LocalRectWithin(parent.spot.rect), alpha};

    if (parent.canvasList < 0) {
        context.z += object.LocalZ() * parent.zScale;
        context.zScale *= object.LocalScale().z;
        if (const SortingGroup* group = roles.group) {
            context.sortedList =
                AddList(parent.sortedList, group->sorting.LayerIndex(), group->sorting.order, context.z);
        }
    }
    if (roles.canvas && !EnterCanvas(object, *roles.canvas, context)) return;
    if (roles.draws) AddDrawables(object, roles, context);

    const bool clips = context.canvasList >= 0 && (roles.clips || roles.mask);
    if (clips) AddCommand(context, roles.mask && roles.image ? Action::PushMask : Action::PushClip, roles.image);
    // Most objects that get this far are leaves that draw.
    if (!object.Children().empty()) VisitChildren(object, context);
    if (clips) AddCommand(context, Action::PopClip, nullptr);
}

// Asks ahead for a child's slot, object and lists, and the first slots below: a 300-enemy frame takes x1.16 without.
void Renderer::VisitChildren(const Object& object, const Context& context) {
    constexpr size_t kSlotsAhead = 8;
    constexpr size_t kObjectsAhead = 4;
    constexpr size_t kListsAhead = 2;
    const std::vector<Ref<Object>>& children = object.Children();
    const size_t end = children.size();
    for (size_t child = 0; child < end; ++child) {
        if (child + kSlotsAhead < end) __builtin_prefetch(children[child + kSlotsAhead].LookupAddress());
        if (child + kObjectsAhead < end) {
            if (const Object* ahead = children[child + kObjectsAhead].GetIfActive()) {
                __builtin_prefetch(&ahead->Children());
                __builtin_prefetch(&ahead->DrawingNote());
                __builtin_prefetch(&ahead->Pivot());
            }
        }
        if (child + kListsAhead < end) {
            if (const Object* ahead = children[child + kListsAhead].GetIfActive()) {
                __builtin_prefetch(ahead->Children().data());
                __builtin_prefetch(ahead->Components().data());
            }
        }
        if (const Object* active = children[child].GetIfActive()) {
            const std::vector<Ref<Object>>& below = active->Children();
            for (size_t first = 0; first < std::min(below.size(), kSlotsAhead); ++first) {
                __builtin_prefetch(below[first].LookupAddress());
            }
            Visit(*active, context);
        }
    }
}

// Returns whether the canvas is shown.
bool Renderer::EnterCanvas(const Object& object, const Canvas& canvas, Context& context) {
    if (!canvas.IsEnabled()) return false;
    if (canvas.space == Canvas::Space::Overlay) {
        if (!std::exchange(context.overlay, true)) context.spot.toScreen = object.LocalToWorld();
        context.canvasList = AddList(kOverlayList, 0, canvas.sorting.order, 0);
    } else if (!context.overlay) {
        context.canvasList = AddList(context.sortedList, canvas.sorting.LayerIndex(), canvas.sorting.order, context.z);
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
    switch (&component == roles.drawable ? roles.drawableRole : component.Role()) {
        case Role::Sprite:
            AddCommand(context, Action::Sprite, &component, &static_cast<const SpriteRenderer&>(component).sorting);
            break;
        case Role::Image:
            if (!roles.mask || roles.mask->showImage) AddCommand(context, Action::Image, &component);
            break;
        case Role::Text: AddCommand(context, Action::Text, &component); break;
        case Role::Particles: {
            const auto& particles = static_cast<const ParticleSystem&>(component);
            const Action action = context.overlay ? Action::OverlayParticles : Action::WorldParticles;
            if (particles.ParticleCount() > 0) AddCommand(context, action, &component, &particles.sorting);
            break;
        }
        default: break;
    }
}

void Renderer::AddCommand(const Context& context, Action action, const Component* component, const Sorting* sorting) {
    const int command = static_cast<int>(commands.size());
    if (context.canvasList >= 0) {
        lists[context.canvasList].push_back(SortKeyOf(0, 0, 0, command));
    } else {
        lists[context.sortedList].push_back(SortKeyOf(sorting ? sorting->LayerIndex() : defaultLayer,
                                                      sorting ? sorting->order : 0, context.z, command));
    }
    commands.push_back({action, 0, component, context.spot});
}

// Adds a command list, and a command in the parent's list that paints it.
int Renderer::AddList(int parentList, int layer, int order, float z) {
    const int list = NewList();
    lists[parentList].push_back(SortKeyOf(layer, order, z, static_cast<int>(commands.size())));
    commands.push_back({Action::List, list});
    return list;
}

Renderer::SortKey Renderer::SortKeyOf(int layer, int order, float z, int command) {
    // The bits of a float, made to fall as it rises: the far come first. Adding 0 makes -0 the same as 0.
    const auto bits = std::bit_cast<uint32_t>(z + 0.0f);
    const uint32_t falling = bits & 0x80000000u ? bits : ~bits & 0x7fffffffu;
    return static_cast<SortKey>(Rising(layer)) << 96 | static_cast<SortKey>(Rising(order)) << 64 |
           static_cast<uint64_t>(falling) << 32 | Rising(command);
}

int Renderer::CommandOf(SortKey key) {
    return static_cast<int>(static_cast<uint32_t>(key) ^ Rising(0));
}

int Renderer::NewList() {
    if (listCount == std::ssize(lists)) lists.emplace_back();
    lists[listCount].clear();
    return listCount++;
}

void Renderer::PaintList(int list) {
    for (const SortKey key : lists[list]) {
        const DrawCommand& command = commands[CommandOf(key)];
        if (command.action == Action::List) {
            PaintList(command.list);
        } else {
            Guard("drawing", [&] { Paint(command); });
        }
    }
}

void Renderer::Paint(const DrawCommand& command) {
    const auto& [action, list, component, spot] = command;
    switch (action) {
        case Action::Sprite: return PaintSprite(drawList, static_cast<const SpriteRenderer&>(*component), spot);
        case Action::Image: return PaintImage(drawList, static_cast<const Image&>(*component), spot);
        case Action::Text: return PaintText(drawList, static_cast<const Text&>(*component), spot);
        case Action::WorldParticles:
            return static_cast<const ParticleSystem&>(*component).Draw(drawList, worldToScreen, spot.alpha);
        case Action::OverlayParticles:
            return static_cast<const ParticleSystem&>(*component).Draw(drawList, {}, spot.alpha);
        case Action::PushClip: return drawList.PushClip(spot.toScreen.Apply(spot.rect));
        case Action::PushMask: return PushImageAsMask(drawList, static_cast<const Image&>(*component), spot);
        case Action::PopClip: return drawList.PopClip();
        case Action::List: return;
    }
}

}  // namespace engine

/*
 * Builds particle effects by name from the JSON files under data/effects. The library is loaded on
 * first use and then shared. Template makes an object with one child per emitter; Play and
 * PlayUnder take such an object, make it destroy itself when its particles are done, and attach it
 * to the scene or to a parent.
 */
#include "foundation/effects/effects.h"

#include "engine/platform/assets.h"
#include "foundation/sorting_layers.h"

namespace zolvane {

namespace {

// A particle style plus its place within the effect and its drawing order.
struct Emitter : ParticleStyle {
    Vec2 offset;
    std::string layer = layers::kEffects;
    int order = 0;

    JSON_FIELDS_WITH_BASE(ParticleStyle, offset, layer, order);
};

using Library = std::map<std::string, std::vector<Emitter>, std::less<>>;

Library LoadLibrary() {
    constexpr std::string_view kExtension = ".json";
    Library library;
    for (const std::string& file : Assets::List("data/effects", kExtension)) {
        // The extension is cut off, so "data/effects/fire.json" is loaded as "data/effects/fire".
        Library more = LoadData<Library>(file.substr(0, file.size() - kExtension.size()));
        // std::map::merge moves over only names that are not there yet. What stays behind in more
        // is therefore the duplicates, and the first definition read is the one kept.
        library.merge(more);
        for (const auto& [name, emitters] : more) ReportFault("The effect " + name + " is defined again in " + file);
    }
    return library;
}

const Library& TheLibrary() {
    static const Library library = LoadLibrary();
    return library;
}

/// Destroys an effect once its last emitter has destroyed itself.
class OneShot : public Component {
    void LateUpdate() override {
        if (object->ChildCount() == 0) object->Destroy();
    }
};

// The flag and the component belong together: the emitters remove themselves one by one, and
// OneShot removes the object that held them. An effect without emitters goes at its first
// LateUpdate.
Ref<Object> OneShotOf(std::string_view name, float scale) {
    const Ref<Object> effect = Effects::Template(name, scale);
    for (const auto& emitter : effect->GetAllInChildren<ParticleSystem>()) emitter->destroyWhenDone = true;
    effect->Add<OneShot>();
    return effect;
}

}  // namespace

bool Effects::Exists(std::string_view name) {
    return TheLibrary().contains(name);
}

// The names come out sorted, as the library is a std::map.
std::vector<std::string> Effects::Names() {
    std::vector<std::string> names;
    for (const auto& [name, emitters] : TheLibrary()) names.push_back(name);
    return names;
}

Ref<Object> Effects::Template(std::string_view name, float scale) {
    const Ref<Object> effect = Object::Create(std::string(name));
    const auto found = TheLibrary().find(name);
    // An unknown name is reported and gives an object without emitters, not an empty reference, so
    // callers can go on using the result.
    if (found == TheLibrary().end()) {
        ReportFault("No effect is named " + std::string(name));
        return effect;
    }
    for (const Emitter& emitter : found->second) {
        const Ref<Object> child = Object::Create("Emitter", effect);
        // The offset is scaled along with the emitter to keep the effect's proportions: an offset
        // of (1, 2) at scale 2 becomes (2, 4).
        child->SetLocalPosition(Vec3(emitter.offset * scale, 0));
        child->SetLocalScale(scale);
        const auto particles = child->Add<ParticleSystem>();
        // Only the ParticleStyle part is copied here, which is why layer and order are passed on
        // separately below.
        particles->style = emitter;
        particles->sorting = {emitter.layer, emitter.order};
    }
    return effect;
}

// The effect ends by itself, so a caller that keeps the result must expect the object to be
// destroyed later.
Ref<Object> Effects::Play(std::string_view name, Vec3 position, float scale) {
    const Ref<Object> effect = OneShotOf(name, scale);
    effect->SetLocalPosition(position);
    effect->SetParent(Scenes::Root());
    return effect;
}

Ref<Object> Effects::PlayUnder(std::string_view name, Ref<Object> parent, float scale) {
    const Ref<Object> effect = OneShotOf(name, scale);
    effect->SetParent(parent);
    return effect;
}

}  // namespace zolvane

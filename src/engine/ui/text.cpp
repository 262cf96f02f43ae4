#include "engine/ui/text.h"

#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

Vec2 AlignmentOf(HAlign horizontal, VAlign vertical) {
    return {horizontal == HAlign::Left    ? 0.f
            : horizontal == HAlign::Right ? 1.f
                                          : 0.5f,
            vertical == VAlign::Bottom ? 0.f
            : vertical == VAlign::Top  ? 1.f
                                       : 0.5f};
}

}  // namespace

struct Text::Setting {
    // Brings one of a text's kept layouts up to date.
    static const TextLayout& Refresh(std::shared_ptr<const Setting>& kept, const Text& text, const TextFrame& frame) {
        if (!kept || kept->frame != frame || kept->fontSize != text.fontSize ||
            kept->fontRevision != Font::Revision()) {
            kept = Recent(text, frame);
        }
        return kept->layout;
    }

    TextFrame frame;
    float fontSize;
    int fontRevision;
    TextLayout layout;

private:
    // All that shapes a layout.
    struct Recipe {
        std::string text;
        bool literal;
        float fontSize;
        TextFrame frame;
        int fontRevision;
        int spriteRevision;

        bool operator==(const Recipe&) const = default;
    };
    // Texts that are set alike mostly differ in their strings, which are short.
    struct RecipeHash {
        size_t operator()(const Recipe& recipe) const { return std::hash<std::string>{}(recipe.text); }
    };
    static constexpr size_t kRecentRecipes = 256;

    // Many texts show the same few strings, such as a battle's damage numbers, each newly set in a frame of the same
    // size: the latest layouts are kept by what they were made from, and shared by all the texts that ask for them.
    static std::shared_ptr<const Setting> Recent(const Text& text, const TextFrame& frame) {
        static auto& recent = *new std::unordered_map<Recipe, std::shared_ptr<const Setting>, RecipeHash>;
        Recipe recipe{text.text, text.literal, text.fontSize, frame, Font::Revision(), RichText::SpriteRevision()};
        if (const auto found = recent.find(recipe); found != recent.end()) return found->second;
        // Forgetting them all now and then keeps the search short and the memory small.
        if (recent.size() >= kRecentRecipes) recent.clear();
        const auto read = text.literal ? RichText::Literal : RichText::Parse;
        auto made = std::make_shared<const Setting>(frame, text.fontSize, Font::Revision(),
                                                    TextLayout(read(text.text, text.fontSize), frame));
        return recent.emplace(std::move(recipe), std::move(made)).first->second;
    }
};

void Text::SetText(std::string value) {
    Replace(std::move(value), false);
}

void Text::SetLiteralText(std::string value) {
    Replace(std::move(value), true);
}

void Text::Replace(std::string value, bool isLiteral) {
    if (value == text && isLiteral == literal) return;
    text = std::move(value);
    literal = isLiteral;
    drawn = measured = nullptr;
    object->InvalidateLayout();
}

Vec2 Text::PreferredSize(std::optional<float> width) const {
    const TextFrame frame{.size = {width.value_or(0), 0}, .wrap = wrap && width > 0, .lineSpacing = lineSpacing};
    return Setting::Refresh(measured, *this, frame).Area().Size();
}

const TextLayout& Text::LayoutIn(Vec2 size) const {
    // An object that was never given a size is just a point to set the text around.
    const bool bounded = size.x > 0;
    const bool shrinks = bounded && size.y > 0 && minFontSize > 0;
    return Setting::Refresh(
        drawn, *this,
        {size, AlignmentOf(hAlign, vAlign), wrap && bounded, lineSpacing, shrinks ? minFontSize / fontSize : 1});
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    const bool inWorld = canvas && canvas->space == Canvas::Space::World && Camera::Main();
    const Vec3 point = inWorld ? Camera::Main()->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0);
    const Rect rect = object->LocalRect();
    return LayoutIn(rect.Size()).LinkAt(Vec2(object->ToLocal(point)) - rect.min);
}

void Text::RegisterInlineSprite(std::string name, std::string spriteName) {
    RichText::SetSpriteAlias(std::move(name), std::move(spriteName));
}

}  // namespace engine

/*
 * Builds object trees through chained calls, each of which changes the wrapped object at once. A
 * Node holds only a reference, so its methods can be const, and copies of it act on the same
 * object. Order matters where a call reads or overwrites what an earlier one set: Stretch uses the
 * current pivot, CenterAt and Band replace it, and Width and Height keep the other side. Settings
 * for layouts are stored in components, which the layout code reads when it next sizes and places
 * children.
 */
#include "engine/ui/node.h"

#include <stdexcept>

#include "engine/particles/particle_system.h"

namespace engine {
namespace {

// Relies on Anchor listing its points row by row, three to a row: BottomLeft is 6, so column 0 of
// row 2.
int ColumnOf(Anchor anchor) {
    return static_cast<int>(anchor) % 3;
}
int RowOf(Anchor anchor) {
    return static_cast<int>(anchor) / 3;
}
// Rows count downwards but y goes up, hence the 2 - row: TopRight gives (1, 1) and Bottom gives
// (0.5, 0).
Vec2 PointOf(Anchor anchor) {
    return Vec2{ColumnOf(anchor), 2 - RowOf(anchor)} * 0.5f;
}

// Lets FitWidth and FitHeight share one SizeFitter, and Flexible and IgnoreLayout one
// LayoutElement, in whichever order they are called.
template <class T>
Ref<T> GetOrAdd(const Ref<Object>& object) {
    const Ref<T> found = object->Get<T>();
    return found ? found : object->Add<T>();
}

template <class T>
bool SortIfPresent(const Ref<Object>& object, const Sorting& sorting) {
    const Ref<T> found = object->Get<T>();
    if (found) found->sorting = sorting;
    return static_cast<bool>(found);
}

void AddLinearLayout(const Ref<Object>& object, Axis axis, float spacing, Padding padding) {
    const Ref<LinearLayout> layout = object->Add<LinearLayout>(axis);
    layout->spacing = spacing;
    layout->padding = padding;
    object->SetSizeDelta(object->SizeDelta());  // a layout needs a rectangle, even an empty one
}

}  // namespace

Node::Node(std::string name) : object(Object::Create(std::move(name))) {}

void Node::ThrowMissing(const char* kind) const {
    throw std::logic_error(object->Path() + " has no component " + kind);
}

Node Node::Inner(std::string_view path) const {
    const Ref<Object> found = object->Find(path);
    if (!found) throw std::logic_error(object->Path() + " holds no " + std::string(path));
    return found;
}

const Node& Node::Holds(std::initializer_list<Node> children) const {
    for (const Node& child : children) child.Under(object);
    return *this;
}

const Node& Node::Holds(const std::vector<Node>& children) const {
    for (const Node& child : children) child.Under(object);
    return *this;
}

const Node& Node::Under(Ref<Object> parent) const {
    object->SetParent(parent);
    return *this;
}

const Node& Node::Named(std::string name) const {
    object->name = std::move(name);
    return *this;
}

const Node& Node::Inactive() const {
    object->SetActive(false);
    return *this;
}

// The size is relative to the anchors: the real size where they coincide, but a difference from
// the parent's where they are spread, so Stretch passes negative values.
const Node& Node::Size(float width, float height) const {
    object->SetSizeDelta({width, height});
    return *this;
}

const Node& Node::Width(float width) const {
    return Size(width, object->SizeDelta().y);
}
const Node& Node::Height(float height) const {
    return Size(object->SizeDelta().x, height);
}

const Node& Node::At(float x, float y) const {
    object->SetAnchoredPosition({x, y});
    return *this;
}

const Node& Node::At(Anchor anchor, float x, float y) const {
    CenterAt(anchor, x, y);
    // Must follow CenterAt, which resets the pivot to the middle.
    object->SetPivot(PointOf(anchor));
    return *this;
}

const Node& Node::CenterAt(Anchor anchor, float x, float y) const {
    object->SetAnchors(PointOf(anchor), PointOf(anchor));
    return Pivot(0.5f, 0.5f).At(x, y);
}

const Node& Node::Stretch(Padding margin) const {
    object->SetAnchors({0, 0}, {1, 1});
    const Vec2 total = margin.Total();
    // The position is that of the pivot, measured from its place between the anchors. With margins
    // of 10 left and 30 right and a pivot of 0.5, x is 10 - 40 * 0.5 = -10; in a parent 100 wide,
    // the node is 60 wide and spans 10 to 70.
    const Vec2 position = Vec2{margin.left, margin.bottom} - total * object->Pivot();
    return Size(-total.x, -total.y).At(position.x, position.y);
}

// Only the row of the edge counts, so TopLeft acts as Top. Anchors and pivot share that level,
// which keeps the band inside the parent at y 0; at the top, a negative y moves it down.
const Node& Node::Band(Anchor edge, float height, float y, float sideMargin) const {
    const float level = PointOf(edge).y;
    object->SetAnchors({0, level}, {1, level});
    return Pivot(0.5f, level).Size(-2 * sideMargin, height).At(0, y);
}

const Node& Node::Pivot(float x, float y) const {
    object->SetPivot({x, y});
    return *this;
}

const Node& Node::Scale(float scale) const {
    object->SetLocalScale(scale);
    return *this;
}

const Node& Node::Scale(float x, float y) const {
    object->SetLocalScale({x, y, 1});
    return *this;
}

const Node& Node::Rotate(float degrees) const {
    object->SetLocalRotation({0, 0, degrees});
    return *this;
}

const Node& Node::Row(float spacing, Padding padding) const {
    AddLinearLayout(object, Axis::Horizontal, spacing, padding);
    return *this;
}

const Node& Node::Column(float spacing, Padding padding) const {
    AddLinearLayout(object, Axis::Vertical, spacing, padding);
    return *this;
}

const Node& Node::Grid(int columns, Vec2 cellSize, Vec2 spacing, Padding padding) const {
    const Ref<GridLayout> grid = Add<GridLayout>();
    grid->columns = columns;
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    grid->padding = padding;
    return Width(object->SizeDelta().x);  // a layout needs a rectangle, even an empty one
}

// Column and row are cast straight to the alignments, so those enums must keep the order of
// Anchor. A layout group on the object comes before a text.
const Node& Node::Align(Anchor anchor) const {
    const auto align = [anchor](auto& aligned) {
        aligned.hAlign = static_cast<HAlign>(ColumnOf(anchor));
        aligned.vAlign = static_cast<VAlign>(RowOf(anchor));
    };
    return object->Get<LayoutGroup>() ? Edit<LayoutGroup>(align) : Edit<Text>(align);
}

// Needs Row or Column first, as it changes the linear layout already there.
const Node& Node::StretchChildren() const {
    object->Get<LinearLayout>()->stretchAcross = true;
    return *this;
}

// Leaves the height limit alone. When a text is fitted both ways, its height is asked for at the
// width already clamped to this limit.
const Node& Node::FitWidth(float max) const {
    const auto fitter = GetOrAdd<SizeFitter>(object);
    fitter->fitWidth = true;
    fitter->maxSize.x = max;
    return *this;
}

const Node& Node::FitHeight(float max) const {
    const auto fitter = GetOrAdd<SizeFitter>(object);
    fitter->fitHeight = true;
    fitter->maxSize.y = max;
    return *this;
}

// Shares are weighed against each other: with 300 left over, children with shares 1 and 2 get 100
// and 200.
const Node& Node::Flexible(float share) const {
    GetOrAdd<LayoutElement>(object)->flexible = share;
    return *this;
}

const Node& Node::IgnoreLayout() const {
    GetOrAdd<LayoutElement>(object)->ignore = true;
    return *this;
}

// Colours a single drawable, the object's own or else the first found below it, and throws when
// there is none.
const Node& Node::Tint(Color color) const {
    Get<Drawable>()->color = color;
    return *this;
}

const Node& Node::Alpha(float alpha) const {
    Get<Drawable>()->SetAlpha(alpha);
    return *this;
}

const Node& Node::Filled(Fill fill, float amount) const {
    const auto setFill = [=](auto& picture) {
        picture.fill = fill;
        picture.fillAmount = amount;
    };
    return object->Get<SpriteRenderer>() ? Edit<SpriteRenderer>(setFill) : Edit<Image>(setFill);
}

// Call it after adding the node's own graphic; otherwise a clear image is added first and becomes
// the target.
const Node& Node::PointerTarget() const {
    if (!object->Get<Graphic>()) Add<Image>()->color = kClear;
    object->Get<Graphic>()->pointerTarget = true;
    return *this;
}

const Node& Node::Sorted(std::string layer, int order) const {
    const Sorting sorting{std::move(layer), order};
    // Stops at the first kind found, so an object with both a sorting group and a sprite has only
    // its group changed.
    const bool sorted = SortIfPresent<SortingGroup>(object, sorting) ||
                        SortIfPresent<SpriteRenderer>(object, sorting) || SortIfPresent<Canvas>(object, sorting) ||
                        SortIfPresent<ParticleSystem>(object, sorting);
    if (!sorted) Add<SortingGroup>()->sorting = sorting;
    return *this;
}

Node WorldSprite(std::string name, std::string_view sprite, float pixelsPerUnit) {
    return Node(std::move(name)).With<SpriteRenderer>([&](SpriteRenderer& renderer) {
        renderer.sprite = Sprite(sprite);
        renderer.pixelsPerUnit = pixelsPerUnit;
    });
}

Node WorldCanvas(std::string name) {
    const Node node(std::move(name));
    node.Add<Canvas>(Canvas::Space::World);
    // A child 200 wide thus spans 200 / kPixelsPerUnit world units. A later Scale call replaces
    // this factor instead of multiplying it.
    return node.Scale(1 / kPixelsPerUnit);
}

Node OverlayCanvas(std::string name, int order) {
    const Node node(std::move(name));
    node.Add<Canvas>(Canvas::Space::Overlay, order)->FitToScreen();
    return node;
}

}  // namespace engine

#pragma once

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace engine {

struct Padding {
    Padding(float all = 0) : Padding(all, all) {}
    Padding(float horizontal, float vertical) : Padding(horizontal, vertical, horizontal, vertical) {}
    Padding(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }

    float left;
    float top;
    float right;
    float bottom;
};

/// Places the active children of its object. They keep their own sizes unless it says otherwise; scale is ignored.
/// Layouts are redone before drawing whenever a child, a size or a text changes; Layouts::Rebuild does so at once.
class LayoutGroup : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::LayoutGroup;

    Padding padding;
    /// Where the children gather when there is room to spare.
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;

    /// The size that just holds the children, padding included.
    virtual Vec2 ContentSize() const = 0;

protected:
    friend class Layouts;
    /// Gives children the sizes that follow from this object's, before their own layouts are redone.
    virtual void SizeChildren() = 0;
    virtual void PlaceChildren() = 0;

    std::vector<Ref<Object>> Members() const;
    /// The room inside the padding, from the object's top left corner, y down.
    Rect Room() const;
    Vec2 Alignment() const;
    static void Place(Ref<Object> child, Vec2 topLeft);
    void OnEnable() override;
};

/// A row, left to right, or a column, top to bottom.
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(Axis axis) : axis(axis) {}

    Axis axis;
    float spacing = 0;
    /// Children take the whole height of a row, or width of a column.
    bool stretchAcross = false;
    bool reverse = false;

    Vec2 ContentSize() const override;

protected:
    void SizeChildren() override;
    void PlaceChildren() override;
};

/// Cells of one size, row by row.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;

    int ColumnCount() const;
    Vec2 ContentSize() const override;

protected:
    void SizeChildren() override;
    void PlaceChildren() override;
};

/// How its object takes part in the parent's layout.
class LayoutElement : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::LayoutElement;

    /// Left where it is: a background, a badge.
    bool ignore = false;
    /// Above 0, its length along a row or column is this share of what the others leave.
    float flexible = 0;
};

/// Sizes its object to hold its layout group's children, or its text.
class SizeFitter : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::SizeFitter;

    bool fitWidth = false;
    bool fitHeight = false;
    Vec2 minSize;
    /// A text that would be larger shrinks instead.
    Vec2 maxSize{1e6f, 1e6f};

protected:
    void OnEnable() override;
};

class Layouts {
public:
    /// Redoes every layout in a tree now, active or not, so that sizes and positions can be read.
    static void Rebuild(Ref<Object> root);
    /// Redoes all that is pending.
    static void Flush();

private:
    friend class Object;
    static void Invalidate(Object& object);
};

}  // namespace engine

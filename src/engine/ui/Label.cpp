/*
 * Prints text by building a layout for the widget's current size and format, then drawing outline,
 * letters and caret from it. The layout is kept together with the format it was built for, and is
 * built again when the two differ. Measuring and drawing both go through that check, so they agree
 * on the lines.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/draw/Painter.h"

REGISTER_COMPONENT(Label);

namespace {

// The outline's reach beyond the letter and the drop of its ink copy, in ems.
constexpr float kOutlineReach = 0.09f;
constexpr float kInkDrop = 0.07f;
// In the units of the font size. It takes over below a size of 20, where 0.09 ems come to less
// than 1.8.
constexpr float kLeastOutlineReach = 1.8f;
/// From the pen, in ems.
constexpr Box kCaret{{-0.03f, -0.18f}, {0.05f, 0.84f}};

} // namespace

void Label::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    // The text is no part of the format, so the comparison in `Layout` would miss the change and
    // keep the old lines.
    _layoutFormat.reset();
    Canvas::MarkChanged();
}

const TextLayout& Label::Layout()
{
    // Size and interface direction are copied in at each call, so a resized label or a switched
    // language is noticed without a call from outside.
    _format.frame = Size();
    _format.rightToLeftInterface = Canvas::IsRightToLeft();
    if (_layoutFormat != _format) {
        _layout.Build(_text, _format);
        _layoutFormat = _format;
    }
    return _layout;
}

Box Label::ContentBox()
{
    const Box printed = Layout().PrintedBox();
    return {printed.min + FrameCenter(), printed.max + FrameCenter()};
}

void Label::Draw(Painter& painter)
{
    const TextLayout& layout = Layout();
    const float size = layout.FontSize();
    const Vec2 origin = FrameCenter();

    // Every outline goes down before any letter, so that none cuts into a neighbour or a join.
    if (_outline) {
        const Color ink = _outlineColor.WithAlpha(_outlineColor.a * GetColor().a);
        const float reach = std::max(size * kOutlineReach, kLeastOutlineReach);
        // The lowered copy goes first and the outline around the letter itself second. At size 40
        // the copy lies 2.8 lower, and both reach out by 3.6.
        for (const float drop : {size * kInkDrop, 0.0f})
            for (const TextLayout::PlacedGlyph& placed : layout.Glyphs())
                painter.DrawGlyph(*placed.glyph, origin + placed.pen - Vec2(0, drop), size, reach, {ink, ink});
    }

    const Paint face = PaintWith(_gradient);
    for (const TextLayout::PlacedGlyph& placed : layout.Glyphs()) {
        Paint paint = face;
        // A tagged colour keeps its alpha in the low byte: 0xFF000080 gives 0xFF0000 at 128/255,
        // about 0.5, times the widget's own alpha. It replaces the gradient for that letter.
        if (placed.color)
            paint.top = paint.bottom =
                Color::Hex(*placed.color >> 8, static_cast<float>(*placed.color & 255) / 255 * GetColor().a);
        painter.DrawGlyph(*placed.glyph, origin + placed.pen, size, 0, paint);
    }

    if (_caret) {
        const Box box{origin + layout.Caret() + kCaret.min * size, origin + layout.Caret() + kCaret.max * size};
        const MeshQuad quad = QuadOf(box, {Vec2(0.5f), Vec2(0.5f)});
        painter.DrawMesh(painter.Sprites().Find(*SpriteLibrary::Find("white")), {&quad, 1}, box, face);
    }
}

void Label::Bind(Binder& layout)
{
    Widget::Bind(layout);
    layout.Field("text", _text);
    layout.Field("font", _format.typeface);
    layout.Field("fontSize", _format.fontSize);
    layout.Field("lineSpacing", _format.lineSpacing);
    layout.Field("align", _format.align);
    layout.Field("valign", _format.verticalAlign);
    layout.Field("wrap", _format.wrap);
    layout.Field("shrink", _format.shrink);
    layout.Field("colorTags", _format.colorTags);
    layout.Field("outline", _outline);
    layout.Field("outlineColor", _outlineColor);
    layout.Field("gradient", _gradient);
}

// Reads `_layout` as it stands, so `Layout` has to be called first. On a side without a length,
// the printed box is shifted until its pivot point falls on zero: printed from -30 to 30 with a
// pivot share of 0, the center becomes 30 and the text runs from 0 to 60.
Vec2 Label::FrameCenter() const
{
    Vec2 center = LocalBox().Center();
    for (const int axis : {0, 1})
        if (Size()[axis] <= 0 && PivotShares()[axis] != 0.5f)
            center[axis] = -_layout.PrintedBox().At(PivotShares())[axis];
    return center;
}

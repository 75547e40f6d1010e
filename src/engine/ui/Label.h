#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"

/// Shows a text inside its box, wrapped and shrunk until it fits, over an ink outline.
class Label final : public Widget {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    /// The size asked for; a long text is printed smaller.
    float FontSize() const { return _format.fontSize; }
    void SetFontSize(float size) { Change(_format.fontSize, size); }
    Typeface Face() const { return _format.typeface; }
    void SetFace(Typeface typeface) { Change(_format.typeface, typeface); }
    TextAlign Alignment() const { return _format.align; }
    void SetAlignment(TextAlign alignment) { Change(_format.align, alignment); }
    /// Off for whatever a player wrote.
    void SetColorTags(bool on) { Change(_format.colorTags, on); }
    void SetOutline(bool on) { _outline = on; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    void SetGradient(Color top, Color bottom) { _gradient = {top, bottom}; }
    void SetCaret(bool shown) { _caret = shown; }

    /// The lines as they will be drawn.
    const TextLayout& Layout();
    Box ContentBox() override;
    void Draw(Painter& painter) override;

private:
    void Bind(Binder& layout) override;
    /// Where the layout's origin lies. A side without a length grows away from the pivot.
    Vec2 FrameCenter() const;

    std::string _text;
    TextFormat _format;
    std::array<Color, 2> _gradient;
    Color _outlineColor = Color::Hex(0x111A33);
    bool _outline = true;
    bool _caret = false;
    TextLayout _layout;
    /// The format that `_layout` was built with; nothing after the text has changed.
    std::optional<TextFormat> _layoutFormat;
};

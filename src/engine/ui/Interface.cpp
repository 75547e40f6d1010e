/*
 * Runs the toolkit's part of a frame: arranging records whether a closed curtain hides the world,
 * that flag picks how many sprite pixels may stay, and drawing takes the arranged widgets from
 * back to front through one painter. The painter is made at the first draw; before that there is
 * nothing to trim and no draw call to report.
 */
#include "engine/ui/Interface.h"

#include "engine/base/Prefetch.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/draw/Painter.h"

namespace {

/// About 48 MB with their mipmaps: the home screen and a whole collection of cards.
constexpr std::size_t kPixelsKeptInMenus = 9'000'000;
/// The world's own buffers need the room.
constexpr std::size_t kPixelsKeptOverWorld = 3'000'000;

} // namespace

Interface::Interface() : _commonLetters(GlyphAtlas::CommonLetters()) {}
Interface::~Interface() = default;

void Interface::Arrange()
{
    Canvas::Arrange();
    _hidesWorld = Canvas::ClosedCurtain().has_value();
}

void Interface::BeginFrame()
{
    if (_painter)
        _painter->Sprites().BeginFrame(_hidesWorld ? kPixelsKeptInMenus : kPixelsKeptOverWorld);
}

void Interface::Draw()
{
    if (!_painter)
        _painter = std::make_unique<Painter>();
    _painter->Begin(Canvas::Bounds(), Screen::Size());
    // The list is fetched first, because the curtain's index refers to the last arrangement. With
    // a closed curtain at index 12 of 40, widgets 12 to 39 are drawn.
    const std::span<const ShownWidget> widgets = Canvas::Arrangement().subspan(Canvas::ClosedCurtain().value_or(0));
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        PrefetchAhead(widgets, i, &ShownWidget::widget);
        const ShownWidget& shown = widgets[i];
        _painter->Place(shown.placement, shown.alpha, shown.brightness, shown.clip);
        shown.widget->Draw(*_painter);
    }
    _painter->End();
    // Only menus have time to spare.
    if (_hidesWorld)
        _painter->Glyphs().AddOneAhead();
}

int Interface::DrawCalls() const
{
    return _painter ? _painter->DrawCalls() : 0;
}

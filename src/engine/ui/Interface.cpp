#include "engine/ui/Interface.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/draw/Painter.h"

Interface::Interface() = default;
Interface::~Interface() = default;

void Interface::Arrange()
{
    Canvas::Arrange();
}

void Interface::Draw()
{
    if (!_painter)
        _painter = std::make_unique<Painter>();
    _painter->Begin(Canvas::Bounds(), Screen::Size());
    for (const ShownWidget& shown : Canvas::Arrange()) {
        _painter->Place(shown.placement, shown.alpha, shown.brightness, shown.clip);
        shown.widget->Draw(*_painter);
    }
    _painter->End();
}

int Interface::DrawCalls() const
{
    return _painter ? _painter->DrawCalls() : 0;
}

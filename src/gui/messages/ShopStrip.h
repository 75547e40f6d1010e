#pragma once

/// The parts of the shop to which a player who cannot pay is sent. Their names are the shop's data strings.
enum class ShopPart { Money, Gold, Video };

/// What the standard messages need of a shop that is already open.
class ShopStrip {
public:
    virtual void JumpTo(ShopPart part) = 0;

protected:
    ~ShopStrip() = default;
};

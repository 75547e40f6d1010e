#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Image;

/// Chooses the news that the start pop-up shows this player, and fetches their pictures.
class EventManager final : public Component {
public:
    struct GameEvent {
        bool Show = false;
        std::string Type, Title;
        std::shared_ptr<const ::Image> Image;
        bool Criteria = false;
        std::string AdditionalInfo, ButtonText;
        int ButtonPosX = 0;
    };

    /// Replaces the events with those rows that apply. Throws, changing nothing, when a row is malformed.
    void ResetFromDB(const std::vector<std::string>& rows);

    static inline Ref<EventManager> Me;
    /// Every active event has its picture: the start pop-up opens on the one given.
    static inline Signal<const GameEvent&> PicturesArrived;

    std::vector<GameEvent> ActiveGameEvents;

private:
    void Bind(Binder& /*layout*/) override { Me = this; }
    void TakePicture(std::size_t event, std::shared_ptr<const Image> picture);

    std::size_t _picturesLoaded = 0;
    /// Tells a late picture that the list it was fetched for is gone.
    int _listNo = 0;
};

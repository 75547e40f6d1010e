#pragma once

#include <vector>

#include "engine/scene/Component.h"

class GUIOppLastCard;

/// The opponent's last cards. The newest appears at the start and pushes the others along.
class OppCardStrip final : public Component {
public:
    void ShowOppLastCard(int uid);
    void Clear();

private:
    void Bind(Binder& layout) override;

    std::vector<Ref<GUIOppLastCard>> _oppLastCards;
    int lastCardItemDist = 80;
    std::size_t _lastCardNo = 0;
};

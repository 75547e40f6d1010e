#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CardFace;
class GUIUnitProp;
class Label;
class Sprite;
struct UnitData;

/// Holds a freshly upgraded card up over the menus, with its new rank and what it has gained.
class UpgradeCelebration final : public Component {
public:
    /// `level` is the one just reached.
    static void Play(const UnitData& unit, int level, int xp);

private:
    void Bind(Binder& layout) override;

    void Fill(const UnitData& unit, int level, int xp);
    Routine Run();

    static inline Ref<UpgradeCelebration> Me;

    Ref<CardFace> _face;
    Ref<Sprite> iconNewRank;
    Ref<Label> lblNewLevel, lblXP;
    std::vector<Ref<GUIUnitProp>> _gains;
    /// Real seconds: before a tap can end it, and before it ends by itself.
    float _leastTime = 0, _fullTime = 0;
    bool _wasTapped = false;
};

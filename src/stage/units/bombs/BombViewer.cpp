/*
 * Ties a bomb's life to what is seen of it. In battle the area is marked from the start while the
 * bomb itself stays hidden; activation drops it, each bomb action adds effects and fades the mark,
 * and the kill removes the mark. In the hangar the bomb is simply shown, without a mark.
 */
#include "stage/units/bombs/BombViewer.h"

#include "engine/scene/Binder.h"
#include "stage/effects/BombEffect.h"
#include "stage/effects/SpecialEffectManager.h"

REGISTER_COMPONENT(BombViewer);

void BombViewer::Bind(Binder& layout)
{
    GameUnitViewer::Bind(layout);
    layout.Link("effectBomb", effectBomb);
}

void BombViewer::Initialize(std::shared_ptr<GameUnitController> unit)
{
    GameUnitViewer::Initialize(std::move(unit));
    CurrentBomb = &Wear<SingleBomb>(SkinDescription());
    // Hidden in battle until OnActivate calls Drop, which switches it on again.
    SetActive(CurrentBomb, Unit().InsideHangar);
    if (!Unit().InsideHangar)
        effectBomb->Show(Card().Texture, Card().Radius, false);
}

void BombViewer::OnActivate()
{
    GameUnitViewer::OnActivate();
    CurrentBomb->Drop();
}

void BombViewer::ShowBombEffect()
{
    // The start effect belongs to the action at which AI_Frame equals the card's ROF; the passive
    // effect accompanies every action.
    if (Unit().AI_Frame == Card().ROF)
        SpecialEffectManager::ShowEffect(CurrentBomb->startEffect, Object().Position(), Object().Rotation());
    SpecialEffectManager::ShowEffect(CurrentBomb->passiveEffect, Object().Position(), Object().Rotation());
    effectBomb->MakeSemiTransparent();
}

void BombViewer::OnKill()
{
    GameUnitViewer::OnKill();
    effectBomb->Hide();
}

#pragma once

#include <string_view>
#include <vector>

#include "battle/rules/Enumerations.h"
#include "engine/scene/Component.h"

class AnimationPlayer;
class AudioSource;
class DataNode;
class Model;
class MovingUnitParticle;

/// One of the looks of a kind of unit: a model with its sounds and effects. Any part but the model may be absent.
class UnitSkin : public Component {
public:
    void SetTeam(Team team);
    /// Shows or hides the skin's effects, and starts or stops its idle motion.
    void SetWorking(bool working);
    /// Switches them on with a sound.
    void StartWorking();
    /// Dust and exhaust, as a share of their full rate.
    void SetEmition(float share);
    /// Swaps what a living unit gives off for the fire and smoke of a wreck.
    void ShowKillParticles();
    /// Blackens a group and all that is on it.
    static void Scorch(const SceneObject& group);

    Ref<AudioSource> AudActive, AudEngine;
    /// The points that shots leave from, in the order they take turns.
    std::vector<Ref<SceneObject>> Muzzles;
    float rankHeight = 70;

protected:
    void Bind(Binder& layout) override;

    void Repaint(const DataNode& swap);
    SceneObject* Group(std::string_view name) const;
    std::vector<Ref<SceneObject>> Groups(std::string_view name) const;

private:
    Ref<Model> _model;
    Ref<AnimationPlayer> _idleMotion;
    Ref<SceneObject> _effects, KillParticles;
    std::vector<Ref<MovingUnitParticle>> Particles;
};

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/effects/ParticleLook.h"
#include "engine/render/effects/ParticleSource.h"

/// Emits, moves and draws particles of one kind; an effect of several kinds has a child object for each.
/// The object's scale applies to sizes and distances alike.
class ParticleSystem final : public Drawable {
public:
    enum class Space { World, Local };

    // These act on the systems below this one too.
    /// Starts again from the beginning. It also happens whenever the system is enabled, unless `playOnEnable` is off.
    void Play();
    /// Emits no more; live particles go on.
    void Stop();
    bool IsAlive() const;

    void Emit(int count);
    void Clear();
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Copies as many live particles as fit, in world space, and returns their number.
    int GetParticles(std::span<Particle> buffer) const;
    /// Writes back over the first particles what GetParticles gave.
    void SetParticles(std::span<const Particle> particles);

    void AddTo(ViewPlan& plan) const override;
    /// Clips can drive "rate".
    bool SetProperty(std::string_view name, float value) override;

    float rate = 0; ///< Particles a second.
    ParticleSource source;

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Restart();
    void Advance(float seconds);
    void Move(float seconds);
    void EmitWhatIsDue(float seconds);
    void Add(float place, Vec3 worldShift);
    float Scale() const;
    Mat4 ToWorld() const;

    /// What a description sets besides the public fields.
    struct Settings {
        int burst = 0;
        float ratePerUnit = 0;
        float delay = 0;
        std::optional<float> duration;
        bool loop = false;
        float prewarm = 0;
        bool playOnEnable = true;
        bool destroyWhenDone = false;
        bool realTime = false;
        int maxParticles = 300;
        Space space = Space::World;
        float gravity = 0;
        float drag = 0;
        std::optional<float> bounce;
    };
    /// All that a description sets, as it is read.
    struct Described {
        void Read(Binder& layout);

        ParticleSource source;
        ParticleLook look;
        float rate = 0;
        Settings settings;
    };

    Settings _settings;
    /// Every system of one description draws alike, and so shares the description's look, which stays near at hand
    /// while the hundreds of them in a battle are drawn.
    static inline const ParticleLook kPlainLook{};
    const ParticleLook* _look = &kPlainLook;

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _burstIsDue = false;
    /// Seconds since emission began; negative during the delay.
    float _time = 0;
    /// The part of a particle that the rates have earned so far.
    float _owed = 0;
    std::optional<Vec3> _lastPosition;
};

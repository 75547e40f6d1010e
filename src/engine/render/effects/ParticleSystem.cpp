/*
 * Emits particles, ages and moves them, and hands them to a shared look for drawing. Restart sets
 * the clock and makes the burst due; LateUpdate then calls Advance, which moves the particles
 * already there before it adds new ones. With Space::Local they are stored in the object's space,
 * with Space::World in the world, and Add, ToWorld and Scale have to agree on that. A system with
 * nothing to do leaves the late updates until Restart or Add brings it back.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float kPrewarmStep = 0.05f;

// Size is left alone, so Add has to scale it separately.
Particle Transformed(Particle particle, const Mat4& matrix)
{
    particle.position = matrix * Vec4(particle.position, 1);
    particle.velocity = matrix * Vec4(particle.velocity, 0);
    return particle;
}

} // namespace

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
        system->Restart();
}

void ParticleSystem::Stop()
{
    // Only emission ends here; living particles carry on until their time runs out.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
        system->_playing = false;
}

bool ParticleSystem::IsAlive() const
{
    const auto isAlive = [](const ParticleSystem* system) { return system->_playing || !system->_particles.empty(); };
    return isAlive(this) || std::ranges::any_of(Object().GetAllInChildren<ParticleSystem>(), isAlive);
}

void ParticleSystem::Emit(int count)
{
    const float first = ParticleSource::AnyPlace();
    // Four particles with a first place of 0.1 get 0.1, 0.35, 0.6 and 0.85. Places may pass 1,
    // since they serve only as bearings, which wrap round.
    for (int i = 0; i < count; ++i)
        Add(first + static_cast<float>(i) / static_cast<float>(count), Vec3(0));
}

void ParticleSystem::Clear()
{
    _particles.clear();
    SetEmpty(true);
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const
{
    const std::size_t count = std::min(buffer.size(), _particles.size());
    const Mat4 toWorld = ToWorld();
    for (std::size_t i = 0; i < count; ++i)
        buffer[i] = Transformed(_particles[i], toWorld);
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles)
{
    // Takes world space, as GetParticles gives it out. Particles are overwritten by index, so this
    // neither adds nor removes any.
    const Mat4 fromWorld = glm::inverse(ToWorld());
    for (std::size_t i = 0; i < std::min(particles.size(), _particles.size()); ++i)
        _particles[i] = Transformed(particles[i], fromWorld);
}

void ParticleSystem::AddTo(ViewPlan& plan) const
{
    // World particles got their scale in Add, so scaling them here would count it twice.
    if (!_particles.empty())
        _look->AddTo(plan, _particles, ToWorld(), _settings.space == Space::Local ? Scale() : 1);
}

bool ParticleSystem::SetProperty(std::string_view name, float value)
{
    if (name == "rate")
        rate = value;
    return name == "rate";
}

void ParticleSystem::Bind(Binder& layout)
{
    // Effects are built from a few descriptions over and over while a battle runs, so each description is read, and
    // checked for settings that nobody reads, only the first time. The description is kept beside what was read from
    // it, so that its identity is never given to another node.
    static std::map<const void*, std::pair<DataNode, Described>> known;
    const DataNode& settings = layout.AllSettings();
    auto found = known.find(settings.Identity());
    if (found == known.end()) {
        Binder reading(*this, settings, Object(), nullptr);
        Described described;
        described.Read(reading);
        reading.RefuseUnreadSettings("ParticleSystem");
        found = known.try_emplace(settings.Identity(), settings, std::move(described)).first;
    }
    const Described& described = found->second.second;
    source = described.source;
    // Only a pointer is kept, so systems of one description share the look. It stays good because
    // entries of a std::map do not move when others are added, and none is erased here.
    _look = &described.look;
    rate = described.rate;
    _settings = described.settings;
}

void ParticleSystem::Described::Read(Binder& layout)
{
    source.Bind(layout);
    look.Bind(layout);
    layout.Field("rate", rate);
    layout.Field("burst", settings.burst);
    layout.Field("ratePerUnit", settings.ratePerUnit);
    layout.Field("delay", settings.delay);
    layout.Field("duration", settings.duration);
    layout.Field("loop", settings.loop);
    layout.Field("prewarm", settings.prewarm);
    layout.Field("playOnEnable", settings.playOnEnable);
    layout.Field("destroyWhenDone", settings.destroyWhenDone);
    layout.Field("realTime", settings.realTime);
    layout.Field("maxParticles", settings.maxParticles);
    layout.Field("space", settings.space);
    layout.Field("gravity", settings.gravity);
    layout.Field("drag", settings.drag);
    layout.Field("bounce", settings.bounce);
    // A steady flow lasts until it is stopped; a lone burst is over at once.
    if (!settings.duration && !layout.Setting("rate") && settings.ratePerUnit == 0)
        settings.duration = 0;
}

void ParticleSystem::OnEnable()
{
    Drawable::OnEnable();
    if (_settings.playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable()
{
    Drawable::OnDisable();
    _playing = false;
    // Unlike Stop, disabling drops the living particles at once.
    Clear();
}

void ParticleSystem::LateUpdate()
{
    // No last position means the first update since Restart. Prewarming runs in whole steps, so
    // 0.12 seconds become three steps, or 0.15.
    if (_playing && !_lastPosition)
        for (float left = _settings.prewarm; left > 0; left -= kPrewarmStep)
            Advance(kPrewarmStep);
    if (_playing || !_particles.empty())
        Advance(_settings.realTime ? Time::RealDelta() : Time::Delta());
    // One that waits for its children to end it looks each time; any other would do nothing until it is played or given
    // particles again.
    if (_settings.destroyWhenDone) {
        if (!IsAlive())
            Object().Destroy();
    } else if (!_playing && _particles.empty()) {
        RestFromLateUpdates(true);
    }
}

void ParticleSystem::Restart()
{
    // Nothing is emitted before the late update, so whoever made the object can still place it.
    _playing = _burstIsDue = true;
    RestFromLateUpdates(false);
    // Time starts below zero by the delay, and nothing is emitted until it gets there.
    _time = -_settings.delay;
    _owed = 0;
    // Forgetting the position keeps a move made before the first update from counting as travel.
    _lastPosition.reset();
}

void ParticleSystem::Advance(float seconds)
{
    // Moving first leaves newborn particles at their birthplace, with their whole life ahead,
    // until the next step.
    Move(seconds);
    if (_playing)
        EmitWhatIsDue(seconds);
}

void ParticleSystem::Move(float seconds)
{
    // Most effects neither fall nor slow, and need not look up their scale for it.
    const bool falls = _settings.gravity != 0;
    // Local particles are scaled by the object's matrix when drawn, so only world ones need their
    // gravity scaled here.
    const Vec3 fall =
        falls ? kUp * _settings.gravity * seconds * (_settings.space == Space::World ? Scale() : 1) : Vec3(0);
    // With exponential decay, two half steps keep as much speed as one whole step, so drag does
    // not depend on the frame rate.
    const float speedKept = _settings.drag != 0 ? std::exp(-_settings.drag * seconds) : 1;
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * speedKept - fall;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        // The floor is y = 0 in the space the particles are stored in. With a bounce of 0.5, a
        // fall at 8 becomes a rise at 4, and sideways speed is halved too.
        if (_settings.bounce && particle.position.y < 0) {
            particle.position.y = 0;
            particle.velocity *= Vec3(1, -1, 1) * *_settings.bounce;
            particle.spin *= *_settings.bounce;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    SetEmpty(_particles.empty());
}

void ParticleSystem::EmitWhatIsDue(float seconds)
{
    const Vec3 position = Object().Position();
    // Points from here to the last position, and is zero on the first update. It is taken before
    // the delay is checked, so travel during the delay is not owed later.
    const Vec3 wayBack = std::exchange(_lastPosition, position).value_or(position) - position;
    _time += seconds;
    if (_time < 0)
        return;
    if (std::exchange(_burstIsDue, false))
        Emit(_settings.burst);

    // Spread along the way just travelled, so that something fast leaves a line and not clumps.
    _owed += std::max(rate, 0.0f) * seconds + _settings.ratePerUnit * glm::length(wayBack);
    const int count = TruncateToInt(_owed);
    // The fraction waits for the next step: a rate of 30 at 60 updates a second owes half a
    // particle each time, so one is born every second update.
    _owed -= static_cast<float>(count);
    // Births beyond the limit are dropped, not owed. Without that cut, a count of 4 shifts them
    // back by 3/4, 1/2, 1/4 and none of the way.
    for (int i = std::min(count, _settings.maxParticles) - 1; i >= 0; --i)
        Add(ParticleSource::AnyPlace(), wayBack * static_cast<float>(i) / static_cast<float>(count));

    if (_settings.duration && _time >= *_settings.duration) {
        _playing = _burstIsDue = _settings.loop;
        // The overshoot is kept, so loops do not drift: a duration of 2 reached at 2.1 goes on
        // from 0.1, without a new delay.
        _time -= *_settings.duration;
    }
}

void ParticleSystem::Add(float place, Vec3 worldShift)
{
    if (ParticleCount() >= _settings.maxParticles)
        return;
    Particle particle = source.Spawn(place);
    if (_settings.space == Space::World) {
        particle = Transformed(particle, Object().WorldMatrix());
        particle.position += worldShift;
        particle.size *= Scale();
    }
    _particles.push_back(particle);
    SetEmpty(false);
    // Emit can reach a system at rest, which must wake or its new particles would never move or
    // die.
    RestFromLateUpdates(false);
}

float ParticleSystem::Scale() const
{
    const Mat4& world = Object().WorldMatrix();
    // The shorter of the x and y axes counts and z is ignored: an object scaled by (2, 3, 9) gives
    // 2.
    return std::min(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])));
}

Mat4 ParticleSystem::ToWorld() const
{
    return _settings.space == Space::Local ? Object().WorldMatrix() : Mat4(1);
}

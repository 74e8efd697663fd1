/*
 * Throws out particles, moves them and draws each as a quad that faces the viewer. Restart only
 * arms an emitter; the late update then ages and moves the particles in the air before it throws
 * new ones, so a new one is first drawn where it started. Particles are kept in the node's space
 * if the style follows the node and in world space otherwise, and moving, creating, bounding and
 * drawing them must agree on that. Particles are made only while there is a style, which the code
 * that handles them relies on.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/clock.h"
#include "engine/core/register.h"
#include "engine/render/frustum.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_geometry.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

const Sprite PlainSquare;

template <class T>
T Sample(const std::vector<T>& stops, float progress, T fallback) {
    if (stops.empty()) return fallback;
    // With three stops a progress of 0.25 gives place 0.5, halfway between the first and the
    // second. At 1 the index is already the last, so the next stop is held to it.
    const float place = Clamp01(progress) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

ENGINE_REGISTER(ParticleStyle)
ENGINE_REGISTER(ParticleEmitter)
ENGINE_OPERATION(ParticleEmitter, Play)
ENGINE_OPERATION(ParticleEmitter, Stop)

template <class Action>
void ParticleEmitter::ForBranch(const SceneObject& node, Action action) {
    for (Component* component : node.Components()) {
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(component)) action(*emitter);
    }
    for (const SceneObject* child : node.Children()) ForBranch(*child, action);
}

void ParticleEmitter::Play() {
    // Calls Restart and not Play, which would walk the branch again from each emitter.
    ForBranch(Node(), [](ParticleEmitter& emitter) { emitter.Restart(); });
}

void ParticleEmitter::Stop() {
    // A burst still waiting out its delay is not thrown either, since EmitFor runs only while
    // emitting.
    ForBranch(Node(), [](ParticleEmitter& emitter) { emitter._emitting = false; });
}

void ParticleEmitter::Clear() {
    ForBranch(Node(), [](ParticleEmitter& emitter) { emitter._particles.clear(); });
}

void ParticleEmitter::Emit(int count) {
    // What goes beyond MaxParticles is dropped and not made up for later.
    for (; _style && count > 0 && ParticleCount() < _style->MaxParticles; --count) _particles.push_back(NewParticle());
}

/// Nothing is thrown before the late update, by when a pooled effect has been moved to its place.
void ParticleEmitter::Restart() {
    if (!_style) return;
    _emitting = _burstDue = true;
    _time = -_style->Delay;
    _owed = 0.f;
    // Forgetting the position keeps a jump to a new place from counting as distance for
    // RatePerUnit.
    _lastPosition.reset();
}

void ParticleEmitter::OnEnabled() {
    Renderer::OnEnabled();
    if (_playOnEnable) Restart();
}

void ParticleEmitter::OnDisabled() {
    Renderer::OnDisabled();
    _emitting = false;
    _particles.clear();
}

void ParticleEmitter::OnLateUpdate() {
    if (!_style) return;
    const float seconds = _style->UnscaledTime ? Clock::UnscaledDelta() : Clock::Delta();
    // A long frame is cut up, or gravity and drag would bend the paths differently on a slow machine.
    constexpr float LongestStep = 0.03f;
    // A frame of 0.1 seconds becomes three steps of 0.03 and one of 0.01.
    for (float left = seconds; left > 0.f && !_particles.empty(); left -= LongestStep)
        Move(std::min(left, LongestStep));
    if (_emitting) EmitFor(seconds);
}

void ParticleEmitter::Move(float seconds) {
    // Particles that follow the node get its scale from the matrix when drawn; for those in the
    // world it has to be worked in here.
    const Vector3 pull = _style->Gravity * (seconds * (_style->FollowsNode ? 1.f : NodeScale()));
    // The exponential makes two half steps slow a particle exactly as much as one whole step.
    const float slowing = std::exp(-_style->Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * slowing + pull;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    // Removing the expired ones here leaves only ages below the lifetime, so Draw sees a progress
    // below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleEmitter::EmitFor(float seconds) {
    const Vector3 position = Node().Position();
    const float distance = Length(position - _lastPosition.value_or(position));
    // Kept up to date during the delay as well, so the way covered then throws nothing afterwards.
    _lastPosition = position;
    _time += seconds;
    if (_time < 0.f) return;

    if (std::exchange(_burstDue, false)) Emit(_style->Burst);
    // In the frame that ends the delay only the time past zero counts: from -0.01, a frame of 0.03
    // earns 0.02 seconds of particles.
    _owed += _style->Rate * std::min(seconds, _time) + _style->RatePerUnit * distance;
    Emit(TruncateToInt(_owed));
    // Owing 1.5 throws one particle and keeps 0.5 for the next frame.
    _owed -= std::floor(_owed);
    if (_time >= _style->Duration) {
        // The time beyond the end is carried into the next round, whose burst follows in the next
        // frame.
        _time -= _style->Duration;
        _emitting = _burstDue = _style->Looping;
    }
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() {
    const ParticleStyle& style = *_style;
    const Vector2 either(-0.5f, 0.5f);
    const Vector3 heading = ToVector3(Rotated({1.f, 0.f}, style.Direction + Pick(either) * style.Spread));
    const Vector3 inBox{Pick(either), Pick(either), Pick(either)};
    // The square root spreads the starts evenly over the disc; without it half of them would crowd
    // into the inner quarter of its area. The least lifetime keeps Draw from dividing by zero.
    Particle particle{
        .Position = heading * (style.Radius * std::sqrt(Pick({0.f, 1.f}))) + inBox * style.Box,
        .Velocity = heading * Pick(style.Speed),
        .Age = 0.f,
        .Lifetime = std::max(Pick(style.Lifetime), 1e-3f),
        .Size = Pick(style.Size),
        .Angle = Pick(style.Rotation),
        .Spin = Pick(style.Spin),
        .Tint = style.Colors.empty() ? Color::White : style.Colors[_random() % style.Colors.size()],
        .Picture = style.Sprites.empty() ? nullptr : style.Sprites[_random() % style.Sprites.size()].get(),
    };
    // Picture is a bare pointer: the style's list keeps its sprites alive, and PlainSquare lasts
    // as long as the program.
    if (!particle.Picture) particle.Picture = &PlainSquare;
    if (!style.FollowsNode) {
        // Done once at birth, so later movements of the node leave the particle behind.
        particle.Position = Node().TransformPoint(particle.Position);
        particle.Velocity = Node().TransformVector(particle.Velocity);
    }
    return particle;
}

float ParticleEmitter::Pick(Vector2 range) {
    return Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

float ParticleEmitter::NodeScale() const {
    return std::abs(Node().WorldScale().y);
}

const Matrix4& ParticleEmitter::SpaceToWorld() const {
    static const Matrix4 identity(1.f);
    return _style->FollowsNode ? Node().LocalToWorld() : identity;
}

Bounds ParticleEmitter::WorldBounds() const {
    if (_particles.empty()) return {Node().Position()};
    Bounds bounds{_particles.front().Position};
    for (const Particle& particle : _particles) bounds.Encapsulate(particle.Position);
    bounds = Transformed(bounds, SpaceToWorld());
    const float growth = _style->SizeOverLife.empty() ? 1.f : std::ranges::max(_style->SizeOverLife);
    // The bounds so far hold only the particles' positions. A turned square reaches about 0.71 of
    // its width from its middle, and twice the width leaves room for that.
    bounds.Extents += std::max(_style->Size.x, _style->Size.y) * growth * NodeScale() * 2.f;
    return bounds;
}

void ParticleEmitter::Draw(Batcher& batcher) {
    const float scale = NodeScale();
    const Vector3 right = batcher.ViewRight(), up = batcher.ViewUp();
    for (const Particle& particle : _particles) {
        const float progress = particle.Age / particle.Lifetime;
        const Sprite& sprite = *particle.Picture;
        // The width is set and the height keeps the sprite's proportions: a 2 by 1 sprite at size
        // 0.2 becomes 0.2 by 0.1.
        const Vector2 size =
            sprite.Size * (particle.Size * Sample(_style->SizeOverLife, progress, 1.f) * scale / sprite.Size.x);
        const Color tint = _color * particle.Tint * Sample(_style->ColorOverLife, progress, Color::White);
        // The last component of 0 leaves out the translation, which must not bend a direction.
        const Vector3 motion = SpaceToWorld() * Vector4(particle.Velocity, 0.f);
        const float heading = _style->FacesMotion ? AngleOf({glm::dot(motion, right), glm::dot(motion, up)}) : 0.f;
        const Vector2 turn = Rotated({1.f, 0.f}, particle.Angle + heading);

        std::vector<Vertex>& quad = batcher.Scratch();
        AppendSpriteQuads(quad, sprite, SpriteFit::Stretched, -sprite.Pivot * size, (1.f - sprite.Pivot) * size, 1.f,
                          {.Tint = Pack(tint)});
        // The columns are the view's right and up, turned by the particle's angle, and its
        // position in the world.
        const Matrix4 toWorld(Vector4(right * turn.x + up * turn.y, 0.f), Vector4(up * turn.x - right * turn.y, 0.f),
                              Vector4(), SpaceToWorld() * Vector4(particle.Position, 1.f));
        batcher.AddQuads(StateWith(sprite.Texture.get()), quad, toWorld);
    }
}

}  // namespace engine

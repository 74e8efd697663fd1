#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct Sprite;

/// What an emitter throws out and how that moves. A pair of numbers is a range to draw from. Lengths follow the scale
/// of the emitter's node, and directions its rotation.
struct ParticleStyle {
    std::vector<std::shared_ptr<const Sprite>> Sprites;  // each particle takes one
    std::vector<Color> Colors;                           // and one of these

    float Delay = 0.f;
    float Duration = 1.f;
    bool Looping = false;
    int Burst = 0;            // at the start of each round
    float Rate = 0.f;         // a second
    float RatePerUnit = 0.f;  // of the way that the node moves
    int MaxParticles = 200;

    float Radius = 0.f;      // of the disc in which particles start; each flies away from its middle
    Vector3 Box{0.f};        // the size of a box in which they start
    float Direction = 90.f;  // counter-clockwise from +x
    float Spread = 360.f;    // the whole angle of the fan

    Vector2 Lifetime{1.f};
    Vector2 Speed{1.f};
    Vector2 Size{0.2f};  // the width; the height follows the sprite's shape
    Vector2 Rotation{0.f};
    Vector2 Spin{0.f};
    Vector3 Gravity{0.f};
    float Drag = 0.f;
    bool FacesMotion = false;          // turns the sprite's +x the way it flies
    std::vector<float> SizeOverLife;   // factors, evenly spaced from birth to death
    std::vector<Color> ColorOverLife;  // likewise
    bool FollowsNode = false;          // otherwise particles stay behind in the world
    bool UnscaledTime = false;
    ENGINE_RECORD(ParticleStyle, Sprites, Colors, Delay, Duration, Looping, Burst, Rate, RatePerUnit, MaxParticles,
                  Radius, Box, Direction, Spread, Lifetime, Speed, Size, Rotation, Spin, Gravity, Drag, FacesMotion,
                  SizeOverLife, ColorOverLife, FollowsNode, UnscaledTime)
};

/// Throws out sprites that face the viewer. It draws on random numbers of its own, so effects never change how a level
/// plays. Play, Stop and Clear also reach the emitters below this one; being disabled clears it.
class ParticleEmitter final : public Renderer {
public:
    void Play();
    /// The particles in the air live out their time.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsEmitting() const { return _emitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    void SetColor(Color color) { _color = color; }

    Bounds WorldBounds() const override;
    void Draw(Batcher& batcher) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vector3 Position, Velocity;
        float Age, Lifetime, Size, Angle, Spin;
        Color Tint;
        const Sprite* Picture;
    };

    template <class Action>
    static void ForBranch(const SceneObject& node, Action action);
    void Restart();
    void Move(float seconds);
    void EmitFor(float seconds);
    Particle NewParticle();
    float Pick(Vector2 range);
    float NodeScale() const;
    const Matrix4& SpaceToWorld() const;

    std::shared_ptr<const ParticleStyle> _style;
    Color _color;
    bool _playOnEnable = true;

    std::vector<Particle> _particles;
    std::minstd_rand _random{static_cast<std::uint32_t>(Serial() * 2654435761u)};
    bool _emitting = false;
    bool _burstDue = false;
    float _time = 0.f;  // into the round; negative during the delay
    float _owed = 0.f;  // the fraction of a particle that the rates have built up
    std::optional<Vector3> _lastPosition;
    ENGINE_FIELDS(ParticleEmitter, Renderer, _style, _color, _playOnEnable)
};

}  // namespace engine

/*
 * Holds four stats that can be set, subtracted and compared as one value. A default-constructed
 * object is all zeros, which is also the difference between two equal sets.
 */
#pragma once

#include "engine/core/fields.h"

namespace configs {

/// What a hero brings into a level, or the difference that an upgrade makes to it.
class HeroStats final {
public:
    HeroStats() = default;
    HeroStats(int healthMax, int attack, int defence, float speed)
        : _healthMax(healthMax), _attack(attack), _defence(defence), _speed(speed) {}

    int HealthMax() const { return _healthMax; }
    int Attack() const { return _attack; }
    int Defence() const { return _defence; }
    float Speed() const { return _speed; }
    void SetHealthMax(int healthMax) { _healthMax = healthMax; }
    void SetAttack(int attack) { _attack = attack; }
    void SetDefence(int defence) { _defence = defence; }
    void SetSpeed(float speed) { _speed = speed; }

    // Works field by field and may go negative: 120 health minus 100 gives 20, and the reverse
    // gives -20.
    HeroStats operator-(const HeroStats& other) const {
        return {_healthMax - other._healthMax, _attack - other._attack, _defence - other._defence,
                _speed - other._speed};
    }
    // Compares the float speed exactly, so a rounding difference makes two sets unequal.
    bool operator==(const HeroStats&) const = default;

private:
    int _healthMax = 0;
    int _attack = 0;
    int _defence = 0;
    float _speed = 0.f;
    ENGINE_RECORD(HeroStats, _healthMax, _attack, _defence, _speed)
};

}  // namespace configs

#pragma once

#include "characters/base/character_controller_base.h"

namespace core {

/// A box that breaks under fire and leaves the next pickup of the level's list. It is a character so that it can be
/// hit.
class FieldItemCrate final : public CharacterControllerBase {
public:
    float HealthMax() const override { return static_cast<float>(_healthMax); }
    float Defence() const override { return 0.f; }
    float Speed() const override { return 0.f; }

private:
    Task<> InitializeInternal(EnemySpawnData) override { return {}; }
    void Die(float val, bool isSilent) override;

    int _healthMax = 1;
    ENGINE_FIELDS(FieldItemCrate, CharacterControllerBase, _healthMax)
};

}  // namespace core

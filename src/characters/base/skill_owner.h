#pragma once

#include "frame/prelude.h"

// What a skill may ask of the character that carries it.
namespace core {

enum class SkillId : int;

class IFireShoot {
public:
    /// A gun has fired along `direct`; `lastAmmo` tells that its magazine is now empty.
    virtual void FireShoot(Vector3 direct, bool lastAmmo) = 0;

protected:
    ~IFireShoot() = default;
};

class IFireAttack {
public:
    /// Swings at `target` and calls back when the blow lands.
    virtual void FireAttack(Vector3 target, Callback<> onCallback) = 0;

protected:
    ~IFireAttack() = default;
};

/// An owner with several muzzles for one skill.
class IMultipleShootPositions {
public:
    virtual int GetShootPositionsCount(SkillId skillId) const = 0;
    virtual Ref<SceneObject> GetShootPosition(SkillId skillId, int index) const = 0;

protected:
    ~IMultipleShootPositions() = default;
};

}  // namespace core

#pragma once

#include <memory>
#include <vector>

#include "frame/prelude.h"

namespace core {

class AllyController;
class CharacterControllerBase;

/// One part of an ally's conduct: where it goes, or what it shoots at. What content holds is never run itself; an ally
/// is given a `Clone`.
class IAllyBehaviour {
public:
    virtual ~IAllyBehaviour() = default;

    virtual std::unique_ptr<IAllyBehaviour> Clone() const = 0;
    virtual void Initialize(AllyController& /*ally*/) {}
    virtual void Finalize(AllyController& /*ally*/) {}
    virtual void Update(AllyController& /*ally*/) {}
    virtual void FixedUpdate(AllyController& /*ally*/) {}
    /// Empty leaves the choice to the next behaviour.
    virtual Ref<CharacterControllerBase> SelectTarget(AllyController& /*ally*/) { return {}; }

    ENGINE_RECORD(IAllyBehaviour)
};

using AllyBehaviourList = std::vector<std::shared_ptr<const IAllyBehaviour>>;

}  // namespace core

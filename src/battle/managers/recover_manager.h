#pragma once

#include <vector>

#include "frame/prelude.h"
#include "progress/price.h"

namespace core {

class CharacterControllerBase;

enum class RecoverType : int { ForCrystals, ForToken };

/// The level's revives: how many are left, what the next one costs, and what one does to the field.
class RecoverManager final {
public:
    bool CanRecover() const;
    int RecoverNumber() const { return _attemptPerformedForCrystals + _attemptPerformedForToken; }
    /// A token, once a level, if the player has one; otherwise the base price, which grows each time it is paid.
    command_processor::Price GetRecoverPrice() const;
    /// Brings the hero back and clears some room around them.
    void OnRecovered(RecoverType recoverType);

private:
    int _attemptPerformedForCrystals = 0;
    int _attemptPerformedForToken = 0;
    std::vector<Ref<CharacterControllerBase>> _characters;
};

}  // namespace core

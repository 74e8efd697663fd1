#pragma once

#include "lobby/tutorial/tutor_action_base.h"

namespace lobby {

/// Leads the player to seat the first hero on the idle vehicle.
class Tutor4Action final : public TutorActionBase {
public:
    static constexpr std::string_view Id = "4";
    bool CheckPrecondition() const override;

private:
    Task<> DoExecute() override;
};

}  // namespace lobby

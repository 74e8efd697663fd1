#pragma once

#include "lobby/tutorial/tutor_action_base.h"

namespace lobby {

/// Leads the player to level a hero up.
class Tutor2Action final : public TutorActionBase {
public:
    static constexpr std::string_view Id = "2";
    bool CheckPrecondition() const override;

private:
    Task<> DoExecute() override;
};

}  // namespace lobby

#pragma once

#include "lobby/tutorial/tutor_action_base.h"

namespace lobby {

/// Leads the player to start the first level.
class Tutor1Action final : public TutorActionBase {
public:
    static constexpr std::string_view Id = "1";
    bool CheckPrecondition() const override;

private:
    Task<> DoExecute() override;
};

}  // namespace lobby

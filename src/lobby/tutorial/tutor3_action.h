#pragma once

#include "lobby/tutorial/tutor_action_base.h"

namespace lobby {

/// Leads the player to unlock a second hero and select it.
class Tutor3Action final : public TutorActionBase {
public:
    static constexpr std::string_view Id = "3";
    bool CheckPrecondition() const override;

private:
    Task<> DoExecute() override;
};

}  // namespace lobby

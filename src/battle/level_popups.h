#pragma once

#include <array>
#include <string_view>

namespace core {

/// The class names of the popups that open over a level. Play is paused while any of them is there.
struct LevelPopups final {
    static constexpr std::string_view SelectSkill = "SelectSkillUI";
    static constexpr std::string_view PreDefeat = "PreDefeatUI";
    static constexpr std::array<std::string_view, 6> All{SelectSkill, "TakeBossCrateUI", "PauseUI",
                                                         PreDefeat,   "WinUI",           "DefeatUI"};
};

}  // namespace core

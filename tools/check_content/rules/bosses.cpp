#include "characters/boss/boss_controller.h"
#include "check.h"

// A boss's own cycle is checked with the rest of its template.
CONTENT_RULE(BossBehavioursSuitSomeBoss) {
    content.ForRecords<core::BossBehaviours>([&](const std::string& where, const core::BossBehaviours& behaviours) {
        bool suits = false;
        content.ForComponents<core::BossController>([&](const std::string&, const core::BossController& boss) {
            suits = suits || boss.CycleFaults(behaviours.Cycle()).empty();
        });
        content.Require(suits, where, "no boss can play this cycle");
    });
}

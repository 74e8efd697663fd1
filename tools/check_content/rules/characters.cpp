/*
 * Checks character templates and hero configs for what battles rely on. Require only notes a
 * complaint and carries on, so a rule must itself guard whatever it uses next.
 */
#include "characters/enemies/contact_damage_base.h"
#include "characters/hero/player_controller.h"
#include "check.h"
#include "engine/assets/assets.h"
#include "frame/configs/hero_config.h"

CONTENT_RULE(CharactersAreWhole) {
    content.ForComponents<core::CharacterControllerBase>([&](const std::string& key, auto& character) {
        // The fault is passed as an argument, because as a format its braces would be read as
        // placeholders.
        for (const std::string& fault : character.TemplateFaults()) content.Require(false, key, "{}", fault);
    });
}

CONTENT_RULE(HeroesCanHoldTheirGround) {
    content.ForRecords<configs::HeroConfig>([&](const std::string& where, const configs::HeroConfig& hero) {
        // 100 passes and 1000 does not.
        content.Require(hero.Mass() >= 100.f && hero.Mass() < 1000.f, where,
                        "a hero's mass must be in the hundreds, or the crowd carries it off");
        const std::string& key = hero.CorePlayerTemplateReference().Key;
        // An empty key ends in the same complaint as a template without the component.
        const auto player = key.empty() ? nullptr : engine::Assets::Template(key)->Get<core::PlayerController>();
        content.Require(static_cast<bool>(player), where, "the hero's template needs a PlayerController");
        // The complaint above does not stop the rule, and the checks below would follow a null
        // pointer.
        if (!player) return;
        content.Require(player->HasHealthBar(), key, "a hero needs a health bar");
        content.Require(player->TemplateActorId() == "player", key, "scenarios know the hero as \"player\"");
    });
}

CONTENT_RULE(ContactTriggersOutlastGuardsAndBombs) {
    content.ForComponents<core::ContactDamageBase>([&](const std::string& key, const auto& trigger) {
        content.Require(!trigger.IsNeutralizable() && !trigger.IsKillableByBomb(), key,
                        "taking a contact trigger away would leave its enemy harmless");
    });
}

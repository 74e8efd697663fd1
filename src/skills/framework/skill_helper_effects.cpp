/*
 * Shows pooled one-shot effects at a place in the level. The timed ones go through PlayAt, and the
 * explosions then scale them to the blast radius. The splashes of dying and hurt characters share
 * one asset and get place, size and colour through their own Initialize.
 */
#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/base/fx/character_die_fx.h"
#include "engine/core/global_random.h"
#include "skills/framework/skill_helper.h"

namespace core {

namespace {

using engine::GlobalRandom;

constexpr std::string_view SplashKey = "Core/Fx/CharacterDieFx";
constexpr Color HurtColor{0.9f, 0.28f, 0.3f};

Ref<ReusableFxTimed> PlayAt(Vector3 position, const Ref<ReusableFxTimed>& fx) {
    // Placed before it plays, so that it does not start where the pooled instance was last used.
    fx->Node().SetPosition(position);
    fx->Play();
    return fx;
}

void SetSize(const Ref<ReusableFxTimed>& fx, float size) {
    // The radius is used directly as the scale, so 3 gives (3, 3, 1). Setting it on each call
    // replaces whatever size the instance had before.
    fx->Node().SetLocalScale({size, size, 1.f});
}

}  // namespace

Ref<ReusableFxTimed> SkillHelper::ShowFx(Vector3 position, std::string_view assetName) {
    return PlayAt(position, Core::Instance().PoolingManager().Take<ReusableFxTimed>(assetName));
}

Ref<ReusableFxTimed> SkillHelper::ShowFx(Vector3 position, const Ref<ReusableFxTimed>& fxTemplate) {
    return PlayAt(position, Core::Instance().PoolingManager().GetInstanceFromCache(fxTemplate));
}

void SkillHelper::ShowExplosionFx(Vector3 position, float damageAreaRadius) {
    SetSize(ShowFx(position, "Core/Fx/Explosion1Fx"), damageAreaRadius);
}

void SkillHelper::ShowExplosionSmallFx(Vector3 position, float damageAreaRadius) {
    SetSize(ShowFx(position, "Core/Fx/Explosion2Fx"), damageAreaRadius);
}

void SkillHelper::ShowSuperExplosionFx(Vector3 position, float damageAreaRadius) {
    SetSize(ShowFx(position, "Core/Fx/SuperExplosionFx"), damageAreaRadius);
}

void SkillHelper::ShowVerticalExplosionFx(Vector3 position, float damageAreaRadius) {
    // This one is drawn slightly larger than its area: a radius of 2 gives a scale of 2.14.
    SetSize(ShowFx(position, "Core/Fx/ExplosionVerticalFx"), 1.07f * damageAreaRadius);
}

void SkillHelper::ShowCharacterDieFx(Vector3 position, float scale, Color color) {
    Core::Instance().PoolingManager().Take<CharacterDieFx>(SplashKey)->Initialize(position, scale, color);
}

void SkillHelper::ShowPlayerHitFx(Vector3 position, float scale) {
    // Shifts the splash by up to 0.3 on x and y, so that repeated hits do not cover each other
    // exactly. The shift in z is fixed.
    const Vector3 offset{GlobalRandom::Range(-0.3f, 0.3f), GlobalRandom::Range(-0.3f, 0.3f), -0.1f};
    const auto splash = Core::Instance().PoolingManager().Take<CharacterDieFx>(SplashKey);
    splash->Node().SetAngle(GlobalRandom::Range(0.f, 360.f));
    // The size varies by 15 percent either way: a scale of 2 ends up between 1.7 and 2.3.
    splash->Initialize(position + offset, scale * GlobalRandom::Range(0.85f, 1.15f), HurtColor);
}

}  // namespace core

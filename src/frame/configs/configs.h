/*
 * Keeps one shared pointer per config type in a tuple and hands out const references to the
 * objects. Initialize replaces the whole tuple at once, and each accessor goes through Get, which
 * picks its entry by type and throws while that entry is null.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <tuple>

namespace configs {

// Forward declarations are enough for shared pointers and references; code that reads a config's
// members must include that config's own header.
class AllHeroesConfig;
class AllLevelsConfig;
class AllSkillsConfig;
class BankConfig;
class DailyBonusConfig;
class GachasConfig;
class IdleConfig;
class ItemsConfig;
class MainConfig;
class QuestsConfig;

/// The game-design data of the whole run. Start-up fills it; reading it before then throws.
class Configs final {
public:
    using Assets = std::tuple<std::shared_ptr<configs::ItemsConfig>, std::shared_ptr<configs::AllLevelsConfig>,
                              std::shared_ptr<configs::MainConfig>, std::shared_ptr<configs::AllHeroesConfig>,
                              std::shared_ptr<configs::BankConfig>, std::shared_ptr<configs::AllSkillsConfig>,
                              std::shared_ptr<configs::DailyBonusConfig>, std::shared_ptr<configs::GachasConfig>,
                              std::shared_ptr<configs::QuestsConfig>, std::shared_ptr<configs::IdleConfig>>;

    // A null entry is accepted here and throws only when its accessor is called.
    void Initialize(Assets assets) { _assets = std::move(assets); }

    // The configs:: prefix is needed because the accessor's name hides the class of the same name
    // in this scope.
    const configs::ItemsConfig& ItemsConfig() const { return Get<configs::ItemsConfig>(); }
    const configs::AllLevelsConfig& AllLevelsConfig() const { return Get<configs::AllLevelsConfig>(); }
    const configs::MainConfig& Main() const { return Get<configs::MainConfig>(); }
    const configs::AllHeroesConfig& AllHeroes() const { return Get<configs::AllHeroesConfig>(); }
    const configs::BankConfig& BankConfig() const { return Get<configs::BankConfig>(); }
    const configs::AllSkillsConfig& AllSkillsConfig() const { return Get<configs::AllSkillsConfig>(); }
    const configs::DailyBonusConfig& DailyBonusConfig() const { return Get<configs::DailyBonusConfig>(); }
    const configs::GachasConfig& GachasConfig() const { return Get<configs::GachasConfig>(); }
    const configs::QuestsConfig& QuestsConfig() const { return Get<configs::QuestsConfig>(); }
    const configs::IdleConfig& IdleConfig() const { return Get<configs::IdleConfig>(); }

private:
    template <class T>
    const T& Get() const {
        // Lookup by type compiles only when the type occurs exactly once in Assets.
        const auto& asset = std::get<std::shared_ptr<T>>(_assets);
        if (!asset) throw std::logic_error("The configs are not loaded yet");
        return *asset;
    }

    Assets _assets;
};

}  // namespace configs

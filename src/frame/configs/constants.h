#pragma once

#include <filesystem>
#include <string_view>

#include "frame/configs/config_base.h"
#include "frame/configs/fly_item_effect_config.h"
#include "frame/utils/version.h"

namespace engine {
class Material;
}

namespace configs {

/// The names, numbers and shared assets of the application as a whole.
class Constants final {
public:
    static constexpr float FixedDeltaTime = 0.03f;
    static constexpr std::string_view LogSettingsConfigPath = "LogSettingsConfig";
    static constexpr std::string_view LobbySceneName = "LobbyScene";
    static constexpr std::string_view PlayerProgressFileName = "PlayerProgress";
    static constexpr int InfiniteLivesCount = 999;
    /// A share of the screen's diagonal.
    static constexpr float ZorpDragThreshold = 0.01f;
    static constexpr float LoadWithCurtainFadeInDuration = 0.55f;
    static constexpr float LoadWithCurtanFadeOutDuration = 0.45f;
    static constexpr std::string_view AnalyticsAppName = "plox";
    static constexpr std::string_view FieldItemCrateTemplateKey = "Core/FieldItems/FieldItemCrate";
    static constexpr std::string_view FieldItemGoalTemplateKey = "Core/FieldItems/GoalItem";
    static constexpr std::string_view SN_Android = "Android";

    /// The screens hang far below the game's world, where no other camera sees them.
    static inline const Vector3 UIPosition{0, -10000, 0};
    static constexpr int UiCameraDistance = 1;
    /// Marks a position that is not set.
    static inline const Vector3 Vector3Nan{-999, -999, -999};
    static constexpr Color BlackVeilColor{0, 0, 0, 0.5f};

    /// Both are set at start-up, before the session exists.
    static inline utils::Version ClientVersion;
    static inline std::filesystem::path PersistanceDataPath;

    /// Loaded on first use and kept for the run.
    static const Constants& Instance();
    void Initialize() const;
    static std::filesystem::path GetPlayerProgressPath() { return PersistanceDataPath / PlayerProgressFileName; }
    static std::string_view GetCurrentPlatformType() { return SN_Android; }

    const std::shared_ptr<const engine::Material>& GrayScaleMaterial() const { return _grayScaleMaterial; }
    /// For a sprite whose alpha lies in a texture of its own.
    const std::shared_ptr<const engine::Material>& GrayScaleMaterial_ETC1() const { return _grayScaleMaterial_ETC1; }

    int BundleVersionCode = -1;
    Icon EnergyIcon;
    Icon AdsIcon;
    configs::FlyItemEffectConfig FlyItemEffectConfig;
    Ref<SceneObject> GemItemTemplateRes;
    Ref<SceneObject> CoinItemTemplateRes;
    Ref<SceneObject> EnergyItemTemplateRes;
    Ref<SceneObject> IdleResourceItemTemplateRes;
    float MAP_CAMERA_MAX_ZOOM_MULT = 1.125f;
    float MAP_CAMERA_MAX_ZOOM_MULT_PERSPECTIVE = 1.05f;

private:
    std::shared_ptr<const engine::Material> _grayScaleMaterial;
    std::shared_ptr<const engine::Material> _grayScaleMaterial_ETC1;
    ENGINE_RECORD(Constants, _grayScaleMaterial, _grayScaleMaterial_ETC1, BundleVersionCode, EnergyIcon, AdsIcon,
                  FlyItemEffectConfig, GemItemTemplateRes, CoinItemTemplateRes, EnergyItemTemplateRes,
                  IdleResourceItemTemplateRes, MAP_CAMERA_MAX_ZOOM_MULT, MAP_CAMERA_MAX_ZOOM_MULT_PERSPECTIVE)
};

}  // namespace configs

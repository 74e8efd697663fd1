#pragma once

#include "ui/sound/sound_config.h"

namespace sound {

/// One source of a sound table.
class SoundProviderBase : public Object {
public:
    virtual std::string Id() const = 0;

    Task<> LoadConfig();
    /// Null for an id that the table does not list, and until it is loaded.
    const SoundSettings* GetSoundSetting(SoundId id) const { return _config ? _config->GetSoundSetting(id) : nullptr; }

protected:
    static constexpr std::string_view KeyPrefixSounds = "Configs";

    virtual std::string GetConfigKey() const = 0;

private:
    std::shared_ptr<const SoundConfig> _config;
};

/// The game's own table.
class SoundProviderClient final : public SoundProviderBase {
public:
    std::string Id() const override { return "Client"; }

private:
    std::string GetConfigKey() const override { return std::string(KeyPrefixSounds) + "/CommonSoundConfig"; }
};

}  // namespace sound

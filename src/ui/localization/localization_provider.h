#pragma once

#include <unordered_map>

#include "frame/prelude.h"
#include "ui/localization/language.h"

namespace localization {

/// Holds the texts of one table. A load never removes a text, so a key that a language lacks keeps the last one's.
class LocalizationProviderBase : public Object {
public:
    virtual std::string Id() const = 0;

    Task<> SetLanguage(Language language);
    /// Null for an unknown key.
    const std::string* GetText(const std::string& key) const;
    const std::unordered_map<std::string, std::string>& Texts() const { return _data; }

protected:
    static constexpr std::string_view KEY_PREFIX_LOCALIZATIONS = "Localizations";

    virtual std::string GetConfigKey(Language language) const = 0;

private:
    std::unordered_map<std::string, std::string> _data;
};

/// The texts of the lobby and the common windows.
class LocalizationProviderClient final : public LocalizationProviderBase {
public:
    std::string Id() const override { return "Client"; }

private:
    std::string GetConfigKey(Language language) const override;
};

/// The texts of the battle.
class LocalizationProviderCore final : public LocalizationProviderBase {
public:
    std::string Id() const override { return "Core"; }

private:
    std::string GetConfigKey(Language language) const override;
};

}  // namespace localization

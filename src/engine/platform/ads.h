#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/fields.h"

namespace engine {

enum class AdEnding { Skipped, Completed, Unknown };
ENGINE_ENUM(AdEnding, Skipped, Completed, Unknown)

struct AdError {
    std::string Kind;
    std::string Message;
};

/// Each callback's first argument is the placement. A show ends with exactly one of `Ended` and `Failed`.
struct AdShowListener {
    Callback<const std::string&> Started;
    Callback<const std::string&> Clicked;
    Callback<const std::string&, AdEnding> Ended;
    Callback<const std::string&, const AdError&> Failed;
};

/// A provider of rewarded videos. Every answer comes on the main thread, in a later frame.
class IAds {
public:
    virtual ~IAds() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, Callback<> ready,
                            Callback<const AdError&> failed) = 0;
    virtual void Load(const std::string& placement, Callback<const std::string&> loaded,
                      Callback<const std::string&, const AdError&> failed) = 0;
    virtual void Show(const std::string& placement, AdShowListener listener) = 0;
};

/// Always has a video, and shows an `AdCard` in its place.
class StandInAds : public IAds {
public:
    void Initialize(const std::string& gameId, bool testMode, Callback<> ready,
                    Callback<const AdError&> failed) override;
    void Load(const std::string& placement, Callback<const std::string&> loaded,
              Callback<const std::string&, const AdError&> failed) override;
    void Show(const std::string& placement, AdShowListener listener) override;
};

}  // namespace engine

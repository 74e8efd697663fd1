#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace events {

struct AdsPlacementLoadedEvent final {
    std::string PlacementId;
};

}  // namespace events

namespace ads {

/// One load of one placement's video.
class AdsLoader final : public engine::Object {
public:
    enum class Status { None, Loading, Succeed, Failed };

    explicit AdsLoader(std::string placementId) : _placementId(std::move(placementId)) {}

    const std::string& PlacementId() const { return _placementId; }
    bool Done() const { return IsLoaded() || _status == Status::Failed; }
    bool IsLoaded() const { return _status == Status::Succeed; }

    /// Ends with the load, however that went. Only the first call asks the provider.
    engine::Task<> Load();

private:
    void OnLoaded(const std::string& placementId);

    std::string _placementId;
    Status _status = Status::None;
};

}  // namespace ads

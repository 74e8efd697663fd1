#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/tasks/task.h"

namespace engine {
enum class AdEnding;
struct AdError;
}  // namespace engine

namespace ads {

/// One showing of one placement's video.
class AdsShower final : public engine::Object {
public:
    enum class Status { None, Showing, Complete, Cancelled, Failed };
    ENGINE_NESTED_ENUM(Status, None, Showing, Complete, Cancelled, Failed)

    explicit AdsShower(std::string placementId) : _placementId(std::move(placementId)) {}

    bool Done() const { return _status != Status::None && _status != Status::Showing; }
    engine::Task<Status> Show();

private:
    void OnEnded(const std::string& placementId, engine::AdEnding ending);
    void OnFailed(const std::string& placementId, const engine::AdError& error);

    std::string _placementId;
    Status _status = Status::None;
};

}  // namespace ads

namespace events {

/// Follows every show that started, whatever its result.
struct AdsShowCompleteEvent final {
    ads::AdsShower::Status Result;
};

}  // namespace events

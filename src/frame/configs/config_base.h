#pragma once

#include <memory>
#include <vector>

#include "frame/prelude.h"

namespace command_processor {
class RewardBase;
}
namespace engine {
struct Sprite;
}

namespace configs {

using Icon = std::shared_ptr<const engine::Sprite>;
using Rewards = std::vector<std::shared_ptr<const command_processor::RewardBase>>;

/// Game-design data that is loaded at start-up from "Configs/" and the class's name.
class ConfigBase {
public:
    virtual ~ConfigBase() = default;
    /// Called once, after loading.
    virtual void Initialize() {}

    ENGINE_RECORD(ConfigBase)
};

/// The first entry whose `key` is the value, or null.
template <class Entry, class Value, class Key>
const Entry* FindEntry(const std::vector<Entry>& entries, const Value& value, Key key) {
    const auto found = std::ranges::find(entries, value, key);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace configs

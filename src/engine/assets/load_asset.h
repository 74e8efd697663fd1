#pragma once

#include "engine/assets/assets.h"
#include "engine/core/codecs.h"

namespace engine {

/// The shared asset of that key: a JSON record, or a type that has `static std::shared_ptr<T> LoadFromKey(key)`.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view key) {
    return std::static_pointer_cast<T>(Assets::Load(key, AssetKindOf<std::remove_const_t<T>>()));
}

}  // namespace engine

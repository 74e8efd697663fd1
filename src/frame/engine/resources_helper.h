#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/engine/asset_helper.h"
#include "frame/services/log.h"

namespace helpers {

/// Reads the content by path. What is missing, or of another kind, gives nothing; what is broken throws.
struct ResourcesProxy final {
    template <class T>
    static Asset<T> Load(std::string_view path) {
        return engine::Assets::Exists(path) && AssetHelper::IsOfKind<T>(path) ? AssetHelper::LoadAsset<T>(path)
                                                                              : nullptr;
    }
    template <class T>
    static engine::Task<Asset<T>> LoadAsync(std::string_view path) {
        return engine::Finished(Load<T>(path));
    }
    /// Every `T` among the JSON assets whose key starts with `path`.
    template <class T>
    static std::vector<Asset<T>> LoadAll(std::string_view path) {
        std::vector<Asset<T>> all;
        for (const std::string& key : engine::Assets::Keys(path)) {
            if (auto asset = Load<T>(key)) all.push_back(std::move(asset));
        }
        return all;
    }
    /// Lets go of the asset; its memory is freed unless someone else holds it.
    template <class T>
    static void Unload(std::shared_ptr<T>& asset) {
        asset = nullptr;
        engine::Assets::UnloadUnused();
    }
    /// Empty elements stay empty; an element of another type throws `std::bad_cast`.
    template <class T, class From>
    static std::vector<engine::Ref<T>> ConvertObjects(const std::vector<engine::Ref<From>>& raw) {
        std::vector<engine::Ref<T>> converted;
        for (const auto& object : raw) converted.emplace_back(object ? &dynamic_cast<T&>(*object) : nullptr);
        return converted;
    }
};

/// Copies a template, or a live branch, given by its node or by one of its components.
struct InstantiateProxy final {
    using Node = AssetHelper::Node;

    template <class T>
    static engine::Ref<T> Inst(const engine::Ref<T>& original, const Node& parent = {},
                               bool worldPositionStays = false) {
        if (!worldPositionStays) return engine::Instantiate(original, parent);
        const engine::Ref<T> copy = engine::Instantiate(original);
        if constexpr (std::same_as<T, engine::SceneObject>) {
            copy->SetParent(parent);
        } else {
            copy->Node().SetParent(parent);
        }
        return copy;
    }
    template <class T>
    static engine::Ref<T> Inst(const engine::Ref<T>& original, engine::Vector3 position, engine::Quaternion rotation,
                               const Node& parent = {}) {
        return engine::Instantiate(original, engine::Placement{parent, position, rotation});
    }
};

/// Loads and instantiates the assets that the game needs before any flow can wait for them.
struct ResourcesHelper final {
    using Node = AssetHelper::Node;
    static constexpr std::string_view UiTemplatePath = "UI/";

    /// Logs an error when there is no such asset.
    template <class T>
    static Asset<T> LoadAsset(std::string_view path) {
        Asset<T> asset = LoadAssetSafe<T>(path);
        if (!asset) utils::Log::Error("Can't find asset: {}", path);
        return asset;
    }
    template <class T>
    static Asset<T> LoadAssetSafe(std::string_view path) {
        return ResourcesProxy::Load<T>(path);
    }
    template <class T>
    static Asset<T> LoadUIAsset(std::string_view ui) {
        return LoadAsset<T>(UiPath(ui));
    }
    template <class T>
    static engine::Task<Asset<T>> LoadUIAssetAsync(std::string_view ui) {
        return ResourcesProxy::LoadAsync<T>(UiPath(ui));
    }

    /// Throws for an empty path and for one that leads to no template with a `T`.
    template <class T = engine::SceneObject>
    static engine::Ref<T> InstantiateTemplate(std::string_view path, const Node& parent = {}) {
        if (path.empty()) throw std::invalid_argument("Can't instantiate a template for an empty path");
        const engine::Ref<T> original = LoadAssetSafe<T>(path);
        if (!original) throw engine::DataError(fmt::format("No template resource found in directory \"{}\"", path));
        return Instantiate(original, parent);
    }
    static Node InstantiateUITemplate(std::string_view ui, const Node& parent = {}) {
        return InstantiateUITemplateByPath(UiPath(ui), parent);
    }
    static Node InstantiateUITemplateByPath(std::string_view path, const Node& parent = {}) {
        return InstantiateTemplate(path, parent);
    }

    template <class T>
    static engine::Ref<T> Instantiate(const engine::Ref<T>& original, const Node& parent = {},
                                      bool worldPositionStays = false) {
        return InstantiateProxy::Inst(original, parent, worldPositionStays);
    }
    /// A root with the source's local pose.
    static Node CloneSceneObject(const Node& source) { return Instantiate(source); }

private:
    static std::string UiPath(std::string_view ui) { return std::string(UiTemplatePath).append(ui); }
};

}  // namespace helpers

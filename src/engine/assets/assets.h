#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct AssetKind;
class Json;
class Reader;
class SceneObject;
class TypeInfo;

/// The content folder. An asset's key is its path there without the extension. Everything is loaded once, when it is
/// first asked for, and a failure is a `DataError` that names the file and the JSON path. Records, sprites and sounds
/// come from `LoadAsset` (engine/assets/load_asset.h).
class Assets {
public:
    /// The inert root of a template, to be copied with `Instantiate`. It stays for the rest of the run.
    static Ref<SceneObject> Template(std::string_view key);
    static std::shared_ptr<void> Load(std::string_view key, const AssetKind& kind);
    /// The asset's JSON with everything that it extends or nests merged in.
    static const Json& Document(std::string_view key);

    static bool Exists(std::string_view key);
    /// True for a JSON asset with no "$type".
    static bool IsTemplate(std::string_view key);
    /// The file behind a key and an extension such as ".svg".
    static std::optional<std::filesystem::path> FindFile(std::string_view key, std::string_view extension);
    /// The whole text of that file.
    static std::string ReadText(std::string_view key, std::string_view extension);
    /// The sorted keys of the files with that extension whose key starts with `prefix`.
    static std::vector<std::string> Keys(std::string_view prefix = "", std::string_view extension = ".json");

    /// Forgets the records, sprites and sounds that nothing holds any more.
    static void UnloadUnused();
    static void ReleaseAll();

    /// Lays another folder over the content, for tests and tools.
    static void AddFolder(const std::filesystem::path& folder);
    /// Makes `json` the asset of that key. Whatever was loaded from the key before stays as it was.
    static void Provide(std::string_view key, std::string_view json);
    /// Merges `json` over the asset, which must not have been loaded yet.
    static void Patch(std::string_view key, std::string_view json);

    /// Shown every record of content right after it is read; the content checker's rules hang on this.
    using ReadObserver = std::function<void(const TypeInfo& type, void* record, const Reader& reader)>;
    static void ObserveReads(ReadObserver observer);
};

}  // namespace engine

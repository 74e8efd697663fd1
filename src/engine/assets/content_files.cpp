/*
 * Indexes the files of the content folders by key and hands out their JSON with inheritance
 * resolved. `Document` is the centre: it takes the source, from provided JSON or else from disk,
 * passes it through `Expand`, and caches the result. `Expand` calls `Document` again for each
 * base, so a chain of bases is worked out from the far end and every base is cached on the way.
 * Provided JSON wins over files, and files of a folder added later win over earlier ones.
 */
#include "engine/assets/content_files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/build_info.h"
#include "engine/core/errors.h"
#include "engine/core/guard.h"

namespace engine {
namespace {

// A nested template's references start at its own root, which now lies at `path`.
void Rebase(Json& json, const std::string& path) {
    if (json.IsArray()) {
        for (Json& element : json.AsArray()) Rebase(element, path);
    } else if (json.IsObject()) {
        for (auto& member : json.AsObject()) Rebase(member.second, path);
    } else if (json.IsString() && json.AsString().starts_with('@')) {
        // With the path "Arm/Gun", "@Barrel" becomes "@Arm/Gun/Barrel", "@" becomes "@Arm/Gun" and
        // "@:Light" becomes "@Arm/Gun:Light". The slash is left out where no node name follows.
        const std::string inner = json.AsString().substr(1);
        json = "@" + path + (inner.empty() || inner.starts_with(':') ? "" : "/") + inner;
    }
}

}  // namespace

ContentFiles::ContentFiles() {
    AddFolder(build_info::ContentFolder);
}

std::string ContentFiles::Canonical(std::string_view key) {
    std::string canonical(key);
    if (canonical.starts_with("Core/Fx/")) canonical.replace(0, 8, "Core/FX/");
    return canonical;
}

void ContentFiles::AddFolder(const std::filesystem::path& folder) {
    if (!is_directory(folder)) throw DataError("There is no content folder " + folder.string());
    // Joining an empty name ends the folder with one separator, whether or not it was given with
    // one. For "content" the length is 8, so "content/UI/Button.svg" gives the name
    // "UI/Button.svg" and the key "UI/Button".
    const std::size_t prefixLength = (folder / "").string().size();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().string().substr(prefixLength);
        const std::string key = name.substr(0, name.size() - entry.path().extension().string().size());
        _files.emplace_hint(_files.lower_bound(key), key, entry.path());  // the newest folder comes first
    }
}

void ContentFiles::Provide(const std::string& key, Json json) {
    _provided[key] = std::move(json);
    // Everything is dropped, not just this key, because any cached document may have been built on
    // it. References returned by `Document` are invalid after this.
    _documents.clear();
}

bool ContentFiles::Has(const std::string& key) const {
    // A file with any extension counts, not only JSON.
    return _provided.contains(key) || _files.contains(key);
}

const std::filesystem::path* ContentFiles::Find(const std::string& key, std::string_view extension) const {
    // Files that differ only in extension share a key, so the range is searched for the first with
    // the right one. `extension` includes the dot.
    for (auto [file, end] = _files.equal_range(key); file != end; ++file) {
        if (file->second.extension() == extension) return &file->second;
    }
    return nullptr;
}

std::vector<std::string> ContentFiles::Keys(std::string_view prefix, std::string_view extension) const {
    // The set sorts the keys and joins those that occur in several folders or are also provided.
    std::set<std::string> keys;
    for (const auto& [key, file] : _files) {
        if (key.starts_with(prefix) && file.extension() == extension) keys.insert(key);
    }
    for (const auto& [key, json] : _provided) {
        if (key.starts_with(prefix) && extension == ".json") keys.insert(key);
    }
    return {keys.begin(), keys.end()};
}

std::string ContentFiles::ReadText(const std::string& key, std::string_view extension) const {
    const std::filesystem::path* path = Find(key, extension);
    if (!path) throw DataError(fmt::format("there is no asset \"{}\"", key));
    std::ifstream file(*path, std::ios::binary);
    if (!file) throw DataError(path->string() + " cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json ContentFiles::Source(const std::string& key) const {
    if (const auto provided = _provided.find(key); provided != _provided.end()) return provided->second;
    const std::string text = ReadText(key, ".json");
    try {
        return Json::Parse(text);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}.json: {}", key, error.what()));
    }
}

const Json& ContentFiles::Document(const std::string& key) {
    if (const auto known = _documents.find(key); known != _documents.end()) return known->second;
    // Holds the keys being worked out at this moment. If A extends B and B extends A, the second
    // request for A finds it here. The guard comes after this check, so the failing inner call
    // does not remove the outer call's entry.
    if (!_expanding.insert(key).second) throw DataError(fmt::format("\"{}\" extends itself", key));
    const Guard expanded([&] { _expanding.erase(key); });
    // Stands outside the `try` because `Source` already puts the file name in front of its parse
    // errors.
    Json source = Source(key);
    try {
        // The right side is evaluated first, so a failed expansion leaves no empty document in the
        // cache.
        return _documents[key] = Expand(std::move(source), "");
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}.json: {}", key, error.what()));
    }
}

Json ContentFiles::Expand(Json node, const std::string& path) {
    if (Json* children = node.Find("children"); children && children->IsObject()) {
        // Children are expanded before the node's own base is merged in. The path grows from "Arm"
        // to "Arm/Hand" and tells `Rebase` where a nested base ends up.
        for (auto& [name, child] : children->AsObject()) child = Expand(child, path.empty() ? name : path + "/" + name);
    }
    const Json* baseKey = node.Find("extends");
    if (!baseKey) return node;

    // A copy of the base, fully expanded, with references that start at its own root. Only these
    // are rebased; the references written in `node` already start at the root of the file being
    // expanded.
    Json merged = Document(Canonical(baseKey->AsString()));
    if (!path.empty()) Rebase(merged, path);
    node.Erase("extends");
    if (const Json* type = node.Find("$type")) merged.Set("$type", *type);  // a subclass keeps the base's fields
    merged.Merge(node);
    return merged;
}

}  // namespace engine

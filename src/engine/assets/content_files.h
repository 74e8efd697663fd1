#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace engine {

/// The files under the content folders, and their JSON with "extends" worked out.
class ContentFiles {
public:
    ContentFiles();

    /// Two spellings of the effects folder are in use; both lead to the one on disk.
    static std::string Canonical(std::string_view key);

    void AddFolder(const std::filesystem::path& folder);
    /// They are read again if they are asked for.
    void ForgetDocuments() { _documents.clear(); }
    void Provide(const std::string& key, Json json);

    bool Has(const std::string& key) const;
    const std::filesystem::path* Find(const std::string& key, std::string_view extension) const;
    std::vector<std::string> Keys(std::string_view prefix, std::string_view extension) const;
    std::string ReadText(const std::string& key, std::string_view extension) const;
    const Json& Document(const std::string& key);
    /// The document as it is written.
    Json Source(const std::string& key) const;

private:
    Json Expand(Json node, const std::string& path);

    std::multimap<std::string, std::filesystem::path> _files;
    std::map<std::string, Json> _provided;
    std::map<std::string, Json> _documents;
    std::set<std::string> _expanding;
};

}  // namespace engine

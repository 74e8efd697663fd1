#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace check {

/// All the content, loaded, and what has been found wrong with it. Rules ask it for assets and complain to it.
class Content {
public:
    /// Loads every asset; each failure becomes a complaint.
    void LoadAll();

    /// Visits the components of that type in every template, with the template's file and the component's JSON path.
    /// Templates whose name ends in "Base" exist to be extended and are left out.
    template <class T>
    void ForComponents(const std::function<void(const std::string& key, T& component)>& visit) {
        for (const std::string& key : _templates) {
            if (key.ends_with("Base")) continue;
            for (const auto& component : TemplateOf(key).GetAllInChildren<T>(engine::Search::IncludeInactive)) {
                visit(PlaceOf(key, *component), *component);
            }
        }
    }

    /// Visits every record of that type, at any depth of any asset, with its file and JSON path.
    template <class T>
    void ForRecords(const std::function<void(const std::string& where, T& record)>& visit) {
        for (std::size_t i = 0, count = _records.size(); i < count; ++i) {
            const ReadRecord read = _records[i];
            if (T* record = read.Type->Cast<T>(read.Record)) visit(read.Where, *record);
        }
    }

    template <class... Args>
    void Require(bool holds, std::string_view where, fmt::format_string<Args...> complaint, Args&&... args) {
        if (!holds) Complain(fmt::format("{}: {}", where, fmt::format(complaint, std::forward<Args>(args)...)));
    }
    void Complain(std::string complaint) { _complaints.insert(std::move(complaint)); }

    const std::set<std::string>& Complaints() const { return _complaints; }
    int AssetCount() const { return _assetCount; }

private:
    struct ReadRecord {
        const engine::TypeInfo* Type;
        void* Record;
        std::string Where;
    };

    static engine::SceneObject& TemplateOf(const std::string& key);
    static std::string PlaceOf(const std::string& key, const engine::Component& component);
    void Load(const std::string& key);

    std::vector<std::string> _templates;
    std::vector<std::shared_ptr<void>> _assets;
    std::vector<ReadRecord> _records;
    std::set<std::string> _complaints;
    int _assetCount = 0;
};

using Rule = void (*)(Content& content);
std::vector<Rule>& Rules();

}  // namespace check

/// Defines a rule of the game's own, which sees `content`. Rules run once everything has loaded without complaint.
#define CONTENT_RULE(Name)                                           \
    static void Name(check::Content& content);                       \
    ENGINE_AT_START = check::Rules().emplace_back(&Name) != nullptr; \
    static void Name(check::Content& content)

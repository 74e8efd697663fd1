#pragma once

#include <string_view>
#include <vector>

#include "engine/core/reader.h"

namespace engine {

class Component;
class SceneObject;

/// Turns a template's document into an inert tree. The tree is built before any field is read, so that references
/// can point forward, and templates can point at each other.
class TemplateBuilder {
public:
    TemplateBuilder(const Json& document, Reader& reader) : _document(document), _reader(reader) {}

    Owned<SceneObject> BuildTree(std::string_view name);
    void ReadFields(SceneObject& root);

private:
    void Build(SceneObject& node, const Json& json);
    void ReadProperty(SceneObject& node, std::string_view key, const Json& value);
    void AddComponent(SceneObject& node, std::string_view label);
    void Fill(SceneObject& node, const Json& json);

    const Json& _document;
    Reader& _reader;
};

}  // namespace engine

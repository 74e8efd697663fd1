/*
 * Builds a node tree from a template's document in two passes over the same JSON. `BuildTree`
 * creates the nodes, sets their own properties and attaches default-constructed components;
 * `ReadFields` then fills in the components' fields. The caller can register the tree between the
 * two, so that references find their targets. Both passes go through `ForEntries`, whose index
 * ties an entry to the component or child made from it.
 */
#include "engine/assets/template_builder.h"

#include "engine/core/codecs.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

template <class T>
T ReadValue(const Json& json, Reader& reader) {
    T value{};
    Codec<T>::Read(value, json, reader);
    return value;
}

/// Visits the entries of the node's "components" or "children", without those that an override has removed.
template <class Visit>
void ForEntries(const Json& node, std::string_view section, Reader& reader, Visit visit) {
    const Json* entries = node.Find(section);
    if (!entries) return;
    reader.At(section, [&] {
        std::size_t index = 0;
        for (const auto& [name, entry] : entries->AsObject()) {
            // Removed entries are null and do not advance the index. With A, a null B and C, C
            // gets index 1, matching its place among the things really built.
            if (!entry.IsNull()) reader.At(name, [&] { visit(name, entry, index++); });
        }
    });
}

}  // namespace

Owned<SceneObject> TemplateBuilder::BuildTree(std::string_view name) {
    Owned<SceneObject> root(SceneObject::CreateLoose(std::string(name)));
    _reader.At("", [&] { Build(*root, _document); });
    return root;
}

void TemplateBuilder::ReadFields(SceneObject& root) {
    Fill(root, _document);
}

void TemplateBuilder::Build(SceneObject& node, const Json& json) {
    node._inert = true;
    // Properties come before children, because a child starts with its parent's layer. The child's
    // own "layer", if there is one, then replaces it in the nested `Build`.
    for (const auto& [key, value] : json.AsObject()) _reader.At(key, [&] { ReadProperty(node, key, value); });
    ForEntries(json, "components", _reader,
               [&](const std::string& label, const Json&, std::size_t) { AddComponent(node, label); });
    ForEntries(json, "children", _reader, [&](const std::string& name, const Json& entry, std::size_t) {
        SceneObject& child = SceneObject::CreateLoose(name);
        child._layer = node._layer;
        child.Link(&node);
        Build(child, entry);
    });
}

void TemplateBuilder::ReadProperty(SceneObject& node, std::string_view key, const Json& value) {
    if (key == "position") {
        node.SetLocalPosition(ReadValue<Vector3>(value, _reader));
    } else if (key == "rotation") {
        node.SetLocalRotation(ReadValue<Quaternion>(value, _reader));
    } else if (key == "scale") {
        // Two numbers are enough for a flat scale: [2, 3] is read as a `Vector2` and widened with
        // 1 as the third number.
        const bool isFlat = value.IsArray() && value.AsArray().size() == 2;
        node.SetLocalScale(isFlat ? ToVector3(ReadValue<Vector2>(value, _reader), 1.f)
                                  : ReadValue<Vector3>(value, _reader));
    } else if (key == "layer") {
        node._layer = Layer::FromJson(value);
    } else if (key == "active") {
        node._activeSelf = value.AsBool();
    } else if (key != "components" && key != "children") {
        throw DataError("a node has no such key");
    }
}

void TemplateBuilder::AddComponent(SceneObject& node, std::string_view label) {
    // The part from "#" on only keeps labels distinct within one JSON object: "Light" and
    // "Light#2" both create a Light.
    const TypeInfo& type = TypeRegistry::Named(label.substr(0, label.find('#')), &TypeInfo::Is<Component>);
    if (!type.Create) throw DataError(type.Name + " is abstract, or lacks a field table or a default constructor");
    node.Attach(*type.Cast<Component>(type.Create()));
}

void TemplateBuilder::Fill(SceneObject& node, const Json& json) {
    ForEntries(json, "components", _reader, [&](const std::string&, const Json& fields, std::size_t index) {
        // Relies on components having been attached in document order. Adding, removing or
        // reordering components or children between the two passes would send fields to the wrong
        // object.
        Component& component = *node._components[index];
        // The cast to `void*` gives the address of the complete object, which belongs with the
        // type looked up through `typeid`. A plain `Component*` could point inside it.
        TypeRegistry::Get(typeid(component)).Read(dynamic_cast<void*>(&component), fields, _reader);
    });
    ForEntries(json, "children", _reader,
               [&](const std::string&, const Json& entry, std::size_t index) { Fill(*node._children[index], entry); });
}

}  // namespace engine

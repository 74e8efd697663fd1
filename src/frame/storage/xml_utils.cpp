/*
 * Reads values out of pugixml nodes in two steps: find the text of an element or attribute, then
 * convert it. The string readers tell a missing item from an empty one, while the number and bool
 * readers treat both alike. Numbers all pass through one helper, which holds the rule for bad
 * input.
 */
#include "frame/storage/xml_utils.h"

#include <cmath>
#include <pugixml.hpp>

#include "frame/utils/common_utils.h"
#include "frame/utils/text_parsing.h"

namespace utils {

namespace {

// Joins the text depth first, in document order: `x<b>y</b>z` inside an element gives "xyz". An
// element has no value of its own, so it adds only what its children hold.
std::string InnerText(const pugi::xml_node& node) {
    std::string text = node.value();
    for (const pugi::xml_node& child : node.children()) text += InnerText(child);
    return text;
}

template <class T>
T NumberOrZero(const std::optional<std::string>& text) {
    // Missing text becomes "", and a failed parse becomes 0, so the caller cannot tell either from
    // a stored 0.
    const T number = ParseNumber<T>(text.value_or("")).value_or(0);
    // A NaN would spread through later arithmetic and fail every comparison, so it reads as 0 too.
    // For the integer types this test is never true.
    return std::isnan(number) ? 0 : number;
}

}  // namespace

XmlUtils::Node XmlUtils::GetChildNode(const Node& parent, std::string_view key) {
    // The search goes depth first through all levels, so a nested match that comes earlier wins
    // over a later direct child. With no match the node is null and tests false.
    return parent.find_node(
        [key](const Node& node) { return node.type() == pugi::node_element && key == node.name(); });
}

std::optional<std::string> XmlUtils::GetChildNodeValue(const Node& parent, std::string_view key) {
    const Node child = GetChildNode(parent, key);
    return child ? std::optional(InnerText(child)) : std::nullopt;
}

std::optional<std::string> XmlUtils::GetChildNodeString(const Node& parent, std::string_view key) {
    return GetChildNodeValue(parent, key);
}

bool XmlUtils::GetChildNodeBool(const Node& parent, std::string_view key) {
    return CommonUtils::GetBoolSafe(GetChildNodeValue(parent, key).value_or(""));
}

int XmlUtils::GetChildNodeInt(const Node& parent, std::string_view key) {
    return NumberOrZero<int>(GetChildNodeValue(parent, key));
}

std::uint32_t XmlUtils::GetChildNodeUInt(const Node& parent, std::string_view key) {
    return NumberOrZero<std::uint32_t>(GetChildNodeValue(parent, key));
}

std::int64_t XmlUtils::GetChildNodeLong(const Node& parent, std::string_view key) {
    return NumberOrZero<std::int64_t>(GetChildNodeValue(parent, key));
}

std::optional<std::string> XmlUtils::GetAttributeString(const Node& node, const char* key) {
    const pugi::xml_attribute attribute = node.attribute(key);
    // A missing attribute also has the value "", so only this test keeps it apart from an empty
    // one.
    return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

bool XmlUtils::GetAttributeBool(const Node& node, const char* key) {
    return CommonUtils::GetBoolSafe(node.attribute(key).value());
}

int XmlUtils::GetAttributeInt(const Node& node, const char* key) {
    return NumberOrZero<int>(GetAttributeString(node, key));
}

std::int64_t XmlUtils::GetAttributeLong(const Node& node, const char* key) {
    return NumberOrZero<std::int64_t>(GetAttributeString(node, key));
}

float XmlUtils::GetAttributeFloat(const Node& node, const char* key) {
    return NumberOrZero<float>(GetAttributeString(node, key));
}

double XmlUtils::GetAttributeDouble(const Node& node, const char* key) {
    return NumberOrZero<double>(GetAttributeString(node, key));
}

void VersionXml::SetValue(std::string_view text) {
    // Empty text clears the version, which matches `Value` giving empty text for none.
    _version = text.empty() ? std::nullopt : std::optional(CommonUtils::GetVersion(text));
}

}  // namespace utils

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/utils/version.h"

namespace pugi {
class xml_node;
}

namespace utils {

/// Tolerant readers of XML elements: what is absent or does not parse reads as nothing, false or 0.
struct XmlUtils final {
    using Node = pugi::xml_node;

    /// The first descendant element of that name.
    static Node GetChildNode(const Node& parent, std::string_view key);
    /// All the text inside that element.
    static std::optional<std::string> GetChildNodeValue(const Node& parent, std::string_view key);
    static std::optional<std::string> GetChildNodeString(const Node& parent, std::string_view key);
    static bool GetChildNodeBool(const Node& parent, std::string_view key);
    static int GetChildNodeInt(const Node& parent, std::string_view key);
    static std::uint32_t GetChildNodeUInt(const Node& parent, std::string_view key);
    static std::int64_t GetChildNodeLong(const Node& parent, std::string_view key);

    static std::optional<std::string> GetAttributeString(const Node& node, const char* key);
    static bool GetAttributeBool(const Node& node, const char* key);
    static int GetAttributeInt(const Node& node, const char* key);
    static std::int64_t GetAttributeLong(const Node& node, const char* key);
    static float GetAttributeFloat(const Node& node, const char* key);
    static double GetAttributeDouble(const Node& node, const char* key);
};

/// A client version as the text that an XML document stores; empty when there is no version.
class VersionXml final {
public:
    VersionXml() = default;
    explicit VersionXml(const Version& version) : _version(version) {}

    std::string Value() const { return _version ? _version->ToString() : std::string(); }
    void SetValue(std::string_view text);
    const std::optional<Version>& ToVersion() const { return _version; }

private:
    std::optional<Version> _version;
};

}  // namespace utils

/*
 * Converts basic values between JSON and memory: numbers, text, vectors, rotations, colours, boxes
 * and asset keys. Read is more lenient than Write: it takes shorthands such as one number for a
 * whole vector, while Write gives the full form. Most vectors go through Floats, which leaves the
 * count check to ReadFloats, and a wrong count ends in a DataError. The helpers in `detail` also
 * pick the concrete type for a `$type` tag.
 */
#include "engine/core/codecs.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace detail {

// Numbers beyond `fewest` are optional, and those not given keep what the caller put in `values`
// beforehand. A colour relies on that for its alpha.
void ReadFloats(std::span<float> values, std::size_t fewest, const Json& json) {
    const Json::Array& numbers = json.AsArray();
    if (numbers.size() < fewest || numbers.size() > values.size()) {
        throw DataError(fmt::format("expected {} numbers, found {}", values.size(), numbers.size()));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) values[i] = numbers[i].AsFloat();
}

Json WriteFloats(std::span<const float> values) {
    return Json::Array(values.begin(), values.end());
}

std::int64_t ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" yields 12 with `end` on the
    // a; comparing with the end of the text refuses it. Empty text and overflow come back through
    // `error`.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DataError(fmt::format("\"{}\" is no whole number", text));
    }
    return value;
}

void ThrowOutOfRange(std::int64_t value) {
    throw DataError(fmt::format("{} is out of range", value));
}

void ThrowUnknownName(std::string_view name, const std::type_info& type) {
    throw DataError(fmt::format("\"{}\" is no {}", name, ShortNameOf(type)));
}

void ThrowNotA(std::string_view reference, const std::type_info& type) {
    throw DataError(fmt::format("\"{}\" has no {}", reference, ShortNameOf(type)));
}

const TypeInfo& TypeFor(const Json& json, const Reader& reader, const TypeInfo& (*declared)(),
                        bool (TypeInfo::*fits)() const) {
    const Json* tag = json.Find("$type");
    const std::string_view name = tag ? std::string_view(tag->AsString()) : "";
    // Anything after a comma in the tag is dropped; a tag without one is used whole, as substr
    // accepts npos for the length. With no tag the declared type itself is taken.
    const TypeInfo& type = tag ? TypeRegistry::Named(name.substr(0, name.find(',')), fits) : declared();
    // A type with ToObject can be made only while reading content, and one without Create not at
    // all.
    if (!type.Create || (type.ToObject && !reader.IsContent())) {
        throw DataError(fmt::format("a {} cannot be made here; \"$type\" must name a concrete type", type.Name));
    }
    return type;
}

}  // namespace detail

namespace {

// One number stands for all of a vector's parts.
template <std::size_t Size>
std::array<float, Size> Floats(const Json& json, std::size_t fewest = Size) {
    // Starts at zero for the sake of short lists: with `fewest` at 2, [1, 2] becomes 1, 2, 0,
    // while a lone 2 becomes 2, 2, 2.
    std::array<float, Size> values{};
    if (json.IsNumber()) {
        values.fill(json.AsFloat());
    } else {
        detail::ReadFloats(values, fewest, json);
    }
    return values;
}

Json List(std::initializer_list<float> values) {
    return detail::WriteFloats({values.begin(), values.size()});
}

}  // namespace

void Codec<bool>::Read(bool& value, const Json& json, Reader&) {
    value = json.AsBool();
}
Json Codec<bool>::Write(const bool& value) {
    return value;
}

void Codec<float>::Read(float& value, const Json& json, Reader&) {
    value = json.AsFloat();
}
Json Codec<float>::Write(const float& value) {
    return value;
}

void Codec<double>::Read(double& value, const Json& json, Reader&) {
    value = json.AsDouble();
}
Json Codec<double>::Write(const double& value) {
    return value;
}

void Codec<std::string>::Read(std::string& value, const Json& json, Reader&) {
    // A null is read as empty text rather than refused.
    value = json.IsNull() ? "" : json.AsString();
}
Json Codec<std::string>::Write(const std::string& value) {
    return value;
}

void Codec<Json>::Read(Json& value, const Json& json, Reader&) {
    value = json;
}
Json Codec<Json>::Write(const Json& value) {
    return value;
}

void Codec<Vector2>::Read(Vector2& value, const Json& json, Reader&) {
    value = std::make_from_tuple<Vector2>(Floats<2>(json));
}
Json Codec<Vector2>::Write(const Vector2& value) {
    return List({value.x, value.y});
}

void Codec<Vector2Int>::Read(Vector2Int& value, const Json& json, Reader& reader) {
    // Whole numbers do not pass through Floats, so its one-number rule is not applied here.
    std::array<int, 2> parts{};
    Codec<decltype(parts)>::Read(parts, json, reader);
    value = {parts[0], parts[1]};
}
Json Codec<Vector2Int>::Write(const Vector2Int& value) {
    return Json::Array{value.x, value.y};
}

void Codec<Vector3>::Read(Vector3& value, const Json& json, Reader&) {
    value = std::make_from_tuple<Vector3>(Floats<3>(json, 2));
}
Json Codec<Vector3>::Write(const Vector3& value) {
    return List({value.x, value.y, value.z});
}

void Codec<Vector4>::Read(Vector4& value, const Json& json, Reader&) {
    value = std::make_from_tuple<Vector4>(Floats<4>(json));
}
Json Codec<Vector4>::Write(const Vector4& value) {
    return List({value.x, value.y, value.z, value.w});
}

void Codec<Quaternion>::Read(Quaternion& value, const Json& json, Reader&) {
    // A lone number turns about z alone; Floats would have spread it over all three angles.
    value = json.IsNumber() ? AroundZ(json.AsFloat()) : FromEuler(std::make_from_tuple<Vector3>(Floats<3>(json)));
}
Json Codec<Quaternion>::Write(const Quaternion& value) {
    return Codec<Vector3>::Write(ToEuler(value));
}

void Codec<Color>::Read(Color& value, const Json& json, Reader&) {
    if (json.IsArray()) {
        // [1, 0, 0] becomes opaque red, because the fourth part stays 1 when it is left out.
        std::array parts{1.f, 1.f, 1.f, 1.f};
        detail::ReadFloats(parts, 3, json);
        value = {parts[0], parts[1], parts[2], parts[3]};
    } else if (const auto color = Color::Parse(json.AsString())) {
        value = *color;
    } else {
        throw DataError(fmt::format("\"{}\" is no colour", json.AsString()));
    }
}
Json Codec<Color>::Write(const Color& value) {
    return List({value.r, value.g, value.b, value.a});
}

void Codec<Rect>::Read(Rect& value, const Json& json, Reader&) {
    value = std::make_from_tuple<Rect>(Floats<4>(json));
}
Json Codec<Rect>::Write(const Rect& value) {
    return List({value.x, value.y, value.width, value.height});
}

// Written as its two corners.
void Codec<Bounds>::Read(Bounds& value, const Json& json, Reader& reader) {
    std::array<Vector3, 2> corners;
    Codec<decltype(corners)>::Read(corners, json, reader);
    value = Bounds::FromCorners(corners[0], corners[1]);
}
Json Codec<Bounds>::Write(const Bounds& value) {
    return ToStoredJson(std::array{value.Min(), value.Max()});
}

void Codec<AssetKey>::Read(AssetKey& value, const Json& json, Reader& reader) {
    Codec<std::string>::Read(value.Key, json, reader);
    // The key has to be read first, since it decides whether there is an asset to require. Outside
    // content the key is stored without that step.
    if (value && reader.IsContent()) reader.Links().RequireAsset(value.Key);
}
Json Codec<AssetKey>::Write(const AssetKey& value) {
    return value.Key;
}

}  // namespace engine

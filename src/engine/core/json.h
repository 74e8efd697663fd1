#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value whose objects keep their keys in order. It keeps the parser's heavy header out of the rest of the
/// code. Asking a value for a kind that it is not throws `DataError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(float value);
    Json(double value);
    template <std::integral Integer>
    Json(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Members value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws `DataError` for broken text or absurd nesting. A byte-order mark is skipped.
    static Json Parse(std::string_view text);
    /// Indented by two spaces, or all on one line.
    std::string Dump(bool indented = false) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    /// Fails for a number with a fraction.
    std::int64_t AsInteger() const;
    /// Also reads the texts "Infinity", "-Infinity" and "NaN", as which such values are written.
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member, or null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    /// Adds or replaces a member; a null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);

    /// Lays `overrides` over this value: objects merge by key, a null member removes, everything else replaces. An
    /// object with a different "$type" replaces too.
    void Merge(const Json& overrides);

    bool operator==(const Json&) const;

private:
    template <class T>
    const T& As(std::string_view expected) const;
    void DumpTo(std::string& text, int depth) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}  // namespace engine

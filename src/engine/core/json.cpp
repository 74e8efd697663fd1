/*
 * Keeps a JSON document as a tree of values, and parses, prints, queries and merges it. Parsing
 * feeds events from nlohmann's parser to `Builder`, which assembles the tree. The `As` methods
 * check the kind of value and throw `DataError`, while `Find` answers a missing member with null.
 * Whole numbers and reals are kept apart, and printing preserves that difference.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr std::size_t DeepestNesting = 128;

// Keeps the containers that are still open on a stack, innermost last. A finished value goes into
// the top one, or becomes `Result` when none is open.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json Result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Numbers above the signed 64-bit range become doubles, which may cost them their last
        // digits.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Members{}); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override {
        // The key waits with its own object, because its value may be a container that brings
        // further keys before it is finished.
        _open.back().Key = std::move(key);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // Cuts off the library's bracketed error tag. Since this throws, `Parse` needn't look at
        // the result of `sax_parse`.
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    struct Container {
        Json Value;
        std::string Key;
    };

    bool Add(Json value) {
        if (_open.empty()) {
            Result = std::move(value);
        } else if (Container& parent = _open.back(); parent.Value.IsArray()) {
            parent.Value.AsArray().push_back(std::move(value));
        } else {
            // `Set` replaces, so of two members with the same key the later value stays, in the
            // place of the first.
            parent.Value.Set(parent.Key, std::move(value));
        }
        return true;
    }
    bool Open(Json container) {
        // Printing and merging call themselves once per level, so a limit on depth also limits
        // their use of the stack.
        if (_open.size() >= DeepestNesting) throw DataError("nested too deeply");
        _open.push_back({std::move(container)});
        return true;
    }
    bool Close() {
        // Moved out before the pop, which would destroy it; `Add` then sees the parent on top.
        Json finished = std::move(_open.back().Value);
        _open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Container> _open;
};

// The double that prints like the float, so that 0.1f is written as 0.1.
double Widen(float value) {
    // A direct conversion of 0.1f gives 0.10000000149011612. The shortest text for the float is
    // "0.1", and reading that as a double gives 0.1.
    const std::string text = fmt::format("{}", value);
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

std::string Quoted(const std::string& text) {
    // Invalid UTF-8 is replaced, where the library's default would throw in the middle of writing.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NumberText(double value) {
    // JSON has no such numbers, so they are written as texts that `AsDouble` turns back.
    if (std::isnan(value)) return R"("NaN")";
    if (std::isinf(value)) return value > 0 ? R"("Infinity")" : R"("-Infinity")";
    const std::string text = fmt::format("{}", value);
    // 3 is written as "3.0", since a bare "3" would be read back as an integer. "1e+20" already
    // shows that it is a real.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Members value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;
bool Json::operator==(const Json&) const = default;

Json& Json::operator=(Json other) noexcept {
    // `other` is a separate value by now, so a part of this tree can be assigned to the whole.
    _value = std::move(other._value);
    return *this;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Result);
}

std::string Json::Dump(bool indented) const {
    std::string text;
    DumpTo(text, indented ? 0 : -1);
    return text;
}

// A negative depth means compact output and is passed down unchanged; otherwise it is the level of
// indentation.
void Json::DumpTo(std::string& text, int depth) const {
    const bool indented = depth >= 0;
    const auto newLine = [&](int level) {
        if (indented) text.append("\n").append(2 * static_cast<std::size_t>(level), ' ');
    };
    const auto dumpAll = [&](const auto& entries, std::string_view brackets, auto lead) {
        text += brackets[0];
        for (const auto& entry : entries) {
            if (&entry != entries.data()) text += ',';
            newLine(depth + 1);
            // `lead` gives the value to print, and for an object it first writes the key, so it
            // has to run after the comma and the new line.
            lead(entry)->DumpTo(text, indented ? depth + 1 : depth);
        }
        if (!entries.empty()) newLine(depth);
        text += brackets[1];
    };

    if (IsArray()) return dumpAll(AsArray(), "[]", [](const Json& element) { return &element; });
    if (IsObject()) {
        return dumpAll(AsObject(), "{}", [&](const auto& member) {
            text += Quoted(member.first) + (indented ? ": " : ":");
            return &member.second;
        });
    }
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        text += std::to_string(*integer);
    } else {
        text += IsNull()     ? "null"
                : IsBool()   ? (AsBool() ? "true" : "false")
                : IsString() ? Quoted(AsString())
                             : NumberText(AsDouble());
    }
}

template <class T>
const T& Json::As(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    const std::string found = IsArray() ? "a list" : IsObject() ? "an object" : Dump().substr(0, 40);
    throw DataError(fmt::format("expected {}, found {}", expected, found));
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}
bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<double>(_value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(_value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Members>(_value);
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}
const std::string& Json::AsString() const {
    return As<std::string>("a text");
}
const Json::Array& Json::AsArray() const {
    return As<Array>("a list");
}
Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}
const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}
Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

std::int64_t Json::AsInteger() const {
    const double* real = std::get_if<double>(&_value);
    // 3.0 passes as 3, while 2.5 falls through to the error below. The bound comes before the
    // cast, because a double of 2^63 or more doesn't fit the integer.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return As<std::int64_t>("a whole number");
}

double Json::AsDouble() const {
    using Limits = std::numeric_limits<double>;
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*integer);
    if (const auto* text = std::get_if<std::string>(&_value)) {
        if (*text == "Infinity") return Limits::infinity();
        if (*text == "-Infinity") return -Limits::infinity();
        if (*text == "NaN") return Limits::quiet_NaN();
    }
    return As<double>("a number");
}

float Json::AsFloat() const {
    const double wide = AsDouble();
    const auto narrow = static_cast<float>(wide);
    // 1e39 would turn into infinity as a float and is refused; an infinity that was written as
    // such passes.
    if (std::isinf(narrow) && !std::isinf(wide)) throw DataError(fmt::format("{} is out of range", wide));
    return narrow;
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(AsObject(), key, &Members::value_type::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw DataError(fmt::format("\"{}\" is missing", key));
}

Json& Json::Set(std::string_view key, Json value) {
    // Null turns into an object on the first `Set`. Other kinds that aren't objects throw in
    // `AsObject`.
    if (IsNull()) _value = Members{};
    if (Json* member = Find(key)) return *member = std::move(value);
    return AsObject().emplace_back(key, std::move(value)).second;
}

void Json::Erase(std::string_view key) {
    std::erase_if(AsObject(), [key](const auto& member) { return member.first == key; });
}

void Json::Merge(const Json& overrides) {
    if (!overrides.IsObject()) {
        *this = overrides;
        return;
    }
    const Json* type = Find("$type");
    const Json* newType = overrides.Find("$type");
    // A change of "$type" drops the old members, which belong to another class: {"$type": "A",
    // "x": 1} merged with {"$type": "B", "y": 2} keeps no "x". The types are compared first, since
    // `type` points into the value that is cleared.
    if (!IsObject() || (type && newType && *type != *newType)) _value = Members{};
    for (const auto& [key, value] : overrides.AsObject()) {
        if (value.IsNull()) {
            // Null in the overrides removes the member, so a merge can't set an existing member to
            // null.
            Erase(key);
        } else if (Json* member = Find(key)) {
            member->Merge(value);
        } else {
            // A new member is taken over as it is, including nulls deeper inside it.
            Set(key, value);
        }
    }
}

}  // namespace engine

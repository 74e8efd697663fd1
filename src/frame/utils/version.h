#pragma once

#include <compare>
#include <string>

#include "engine/core/fields.h"

namespace utils {

/// A client version of two to four numbers. A part that it does not have sorts first: 1.1 < 1.1.0.
class Version final {
public:
    static constexpr int Undefined = -1;

    Version() = default;
    Version(int major, int minor, int build = Undefined, int revision = Undefined)
        : _Major(major), _Minor(minor), _Build(build), _Revision(revision) {}

    int Major() const { return _Major; }
    int Minor() const { return _Minor; }
    int Build() const { return _Build; }
    int Revision() const { return _Revision; }

    std::string ToString() const {
        std::string text = std::to_string(_Major);
        for (const int part : {_Minor, _Build, _Revision}) {
            if (part == Undefined) break;
            text += '.' + std::to_string(part);
        }
        return text;
    }
    auto operator<=>(const Version&) const = default;

private:
    // Spelled as the progress document stores them.
    int _Major = 0;
    int _Minor = 0;
    int _Build = Undefined;
    int _Revision = Undefined;
    ENGINE_RECORD(Version, _Major, _Minor, _Build, _Revision)
};

}  // namespace utils

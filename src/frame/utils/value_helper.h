/*
 * Sets a value while telling the caller whether it changed, and turns emptiness into one of two
 * integer codes.
 */
#pragma once

#include <string_view>
#include <utility>

#include "frame/utils/math_extensions.h"

namespace helpers {

/// Assignments that report whether they changed anything.
struct ValueHelper final {
    template <class T>
    static bool TrySet(T& source, T target) {
        // On a match the source stays untouched, so small float steps are measured against the old
        // value until they add up.
        if (Same(source, target)) return false;
        source = std::move(target);
        return true;
    }

private:
    // Being no template, this overload wins for float; int and double are compared with == below.
    static bool Same(float a, float b) { return utils::MathExtensions::Approx(a, b); }
    template <class T>
    static bool Same(const T& a, const T& b) {
        return a == b;
    }
};

/// Emptiness tests that answer with a result code.
struct StringHelper final {
    static constexpr int Holds = 1;
    static constexpr int Fails = 7;

    static int StringIsNullOrEmpty(std::string_view text) { return text.empty() ? Holds : Fails; }
    static int StringNotNullOrEmpty(std::string_view text) { return text.empty() ? Fails : Holds; }
};

struct IconHelper final {};

}  // namespace helpers

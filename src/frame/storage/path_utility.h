#pragma once

#include <string>
#include <string_view>

namespace utils {

struct PathUtility final {
    /// Cuts off the last `steps` components. The first component always stays.
    static std::string GetParentPath(std::string_view path, int steps) { return GetParentPath(path, '/', steps); }
    static std::string GetParentPath(std::string_view path, char separator, int steps) {
        for (; steps > 0; --steps) {
            const size_t lastCharacter = path.find_last_not_of(separator);
            if (lastCharacter == std::string_view::npos) break;
            path = path.substr(0, path.rfind(separator, lastCharacter));
        }
        return std::string(path);
    }
};

}  // namespace utils

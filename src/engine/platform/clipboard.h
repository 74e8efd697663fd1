#pragma once

#include <string>

namespace engine {

/// The system's clipboard. Without a window the text is only kept in memory.
class Clipboard final {
public:
    static void SetText(const std::string& text);
    static std::string Text();
};

}  // namespace engine

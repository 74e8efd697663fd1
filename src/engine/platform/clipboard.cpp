/*
 * Copies and pastes through SDL once its video part is running, and otherwise through a string in
 * memory, which also serves when the system's clipboard has no text.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string textWithoutWindow;

}  // namespace

void Clipboard::SetText(const std::string& text) {
    textWithoutWindow = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0) {
        LogWarning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

std::string Clipboard::Text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return textWithoutWindow;
    // SDL hands over a copy, which is freed after the returned string is built.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drawing.h"

namespace baker {

/// Packs drawings into pages, writes each page to `folder` as premultiplied RGBA rows from the bottom up (at full,
/// half and quarter size), and returns the index that the engine reads:
///
///     page <file> <columns> <rows>
///     sprite <key> <x> <y> <columns> <rows> <width> <height> <pivot x y> <border left bottom right top> <ppu>
///
/// A sprite lies on the page above it. In the index y points up.
std::string WriteAtlas(const std::vector<Drawing>& drawings, const std::filesystem::path& folder);

}  // namespace baker

#include "atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <fstream>

namespace baker {
namespace {

// Sprites are placed on a grid of cells and have a margin of one cell that repeats their edge, so that none bleeds
// into its neighbour even at a quarter of the size.
constexpr int Cell = 4;
// A page is cut to what it holds. It may be this tall because every change of page in a crowd costs a draw call.
constexpr int PageColumns = 2048 / Cell;
constexpr int PageRows = 4096 / Cell;

int CellsFor(int texels) {
    return (texels + Cell - 1) / Cell + 2;
}

struct Page {
    int Columns = 0, Rows = 0;
    std::vector<std::array<std::uint8_t, 4>> Texels;
};

/// Takes the rectangles that fit on one page out of `waiting`.
std::vector<stbrp_rect> PackPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context context;
    std::array<stbrp_node, PageColumns> nodes{};
    stbrp_init_target(&context, PageColumns, PageRows, nodes.data(), PageColumns);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    std::vector<stbrp_rect> packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed != 0; });
    return packed;
}

Page BlankPage(const std::vector<stbrp_rect>& places) {
    Page page;
    for (const stbrp_rect& place : places) {
        page.Columns = std::max(page.Columns, (place.x + place.w) * Cell);
        page.Rows = std::max(page.Rows, (place.y + place.h) * Cell);
    }
    page.Texels.resize(static_cast<std::size_t>(page.Columns) * page.Rows);
    return page;
}

void Paste(const Drawing& drawing, const stbrp_rect& place, Page& page) {
    for (int y = 0; y < place.h * Cell; ++y) {
        const int row = drawing.Rows - 1 - std::clamp(y - Cell, 0, drawing.Rows - 1);
        for (int x = 0; x < place.w * Cell; ++x) {
            const std::uint32_t argb =
                drawing.Texels[row * drawing.Columns + std::clamp(x - Cell, 0, drawing.Columns - 1)];
            const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
            page.Texels[(place.y * Cell + y) * page.Columns + place.x * Cell + x] = {byte(16), byte(8), byte(0),
                                                                                     byte(24)};
        }
    }
}

std::string SpriteLine(const Drawing& drawing, const stbrp_rect& place) {
    const auto [left, top, right, bottom] = drawing.Slice;
    return fmt::format("sprite \"{}\" {} {} {} {} {} {} {} {} {} {} {} {} {}\n", drawing.Key, (place.x + 1) * Cell,
                       (place.y + 1) * Cell, drawing.Columns, drawing.Rows, drawing.Width, drawing.Height,
                       drawing.Pivot[0], drawing.Height - drawing.Pivot[1], left, bottom, right, top,
                       drawing.PixelsPerUnit);
}

Page Halved(const Page& page) {
    Page half{page.Columns / 2, page.Rows / 2};
    half.Texels.resize(page.Texels.size() / 4);
    for (int y = 0; y < half.Rows; ++y) {
        for (int x = 0; x < half.Columns; ++x) {
            const auto* low = &page.Texels[(y * page.Columns + x) * 2];
            const auto* high = low + page.Columns;
            for (int c = 0; c < 4; ++c) {
                half.Texels[y * half.Columns + x][c] =
                    static_cast<std::uint8_t>((low[0][c] + low[1][c] + high[0][c] + high[1][c] + 2) / 4);
            }
        }
    }
    return half;
}

/// The smaller sizes are baked too, since a software renderer takes a visible hitch to make them.
void Save(Page page, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    for (int scale = 1; scale <= Cell; scale *= 2, page = Halved(page)) {
        stream.write(reinterpret_cast<const char*>(page.Texels.data()), std::ssize(page.Texels) * 4);
    }
    if (!stream.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace

std::string WriteAtlas(const std::vector<Drawing>& drawings, const std::filesystem::path& folder) {
    std::vector<stbrp_rect> waiting;
    for (const Drawing& drawing : drawings) {
        waiting.push_back({static_cast<int>(waiting.size()), CellsFor(drawing.Columns), CellsFor(drawing.Rows)});
    }

    std::string index;
    for (int number = 0; !waiting.empty(); ++number) {
        const std::vector<stbrp_rect> places = PackPage(waiting);
        const std::string name = fmt::format("page-{}.rgba", number);
        Page page = BlankPage(places);
        index += fmt::format("page \"{}\" {} {}\n", name, page.Columns, page.Rows);
        for (const stbrp_rect& place : places) {
            Paste(drawings[place.id], place, page);
            index += SpriteLine(drawings[place.id], place);
        }
        Save(std::move(page), folder / name);
    }
    return index;
}

}  // namespace baker

/*
 * Turns the text of one SVG into a Drawing. The size is read first, because the default pivot and
 * the check of the slice depend on it; then come the settings on the root element, and from both
 * the number of texels that the picture is drawn into. Unusable input ends in a std::runtime_error
 * that does not name the file, which is left to the caller.
 */
#include "drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

// At 2040 texels a drawing takes 510 cells and 2 of margin, just the 512 of a page's width. A
// wider one would never be packed, and WriteAtlas would not come to an end.
constexpr float LargestSide = 2040.f;  // an atlas page less the margins

template <auto Free, class T>
auto Own(T* pointer) {
    // The deleter is a type without state, so the pointer is no larger than a raw one. It is not
    // called for null.
    return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(pointer);
}

[[noreturn]] void Fail(GError* error) {
    // The exception copies the message before the temporary owner frees the error.
    throw std::runtime_error(Own<g_error_free>(error)->message);
}

template <std::size_t Count>
std::array<float, Count> Numbers(const pugi::xml_attribute& attribute) {
    std::istringstream text(attribute.value());
    std::array<float, Count> numbers{};
    for (float& number : numbers) text >> number;
    std::string rest;
    // Too few numbers make the stream fail, and anything left over lands in `rest`: for two
    // numbers both "1" and "1 2 3" are refused.
    if (text.fail() || text >> rest) {
        throw std::runtime_error(fmt::format("{} must be {} number(s)", attribute.name(), Count));
    }
    return numbers;
}

/// Fills in the sprite settings and gives the texels per SVG pixel.
float ReadSettings(const std::string& svg, Drawing& drawing) {
    pugi::xml_document document;
    document.load_buffer(svg.data(), svg.size());
    float density = 1.f;
    drawing.Pivot = {drawing.Width / 2, drawing.Height / 2};
    for (const pugi::xml_attribute& attribute : document.document_element().attributes()) {
        const std::string_view name = attribute.name();
        if (name == "data-ppu") {
            drawing.PixelsPerUnit = Numbers<1>(attribute)[0];
        } else if (name == "data-bake") {
            density = Numbers<1>(attribute)[0];
        } else if (name == "data-pivot") {
            drawing.Pivot = Numbers<2>(attribute);
        } else if (name == "data-slice") {
            drawing.Slice = Numbers<4>(attribute);
        } else if (name.starts_with("data-")) {
            // A misspelt setting is thus reported instead of being ignored.
            throw std::runtime_error(fmt::format("unknown attribute {}", name));
        }
    }
    if (density <= 0.f || drawing.PixelsPerUnit <= 0.f)
        throw std::runtime_error("data-bake and data-ppu must be positive");
    const auto [left, top, right, bottom] = drawing.Slice;
    // Opposite borders may meet but not overlap: a width of 100 takes 60 and 40, but not 60 and
    // 41.
    if (left + right > drawing.Width || top + bottom > drawing.Height) {
        throw std::runtime_error("data-slice is larger than the picture");
    }
    return density;
}

void ReadSize(RsvgHandle* handle, Drawing& drawing) {
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        // Without a size in pixels the viewBox decides. If that is missing too, the zeros remain
        // and are refused below.
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, nullptr, &viewBox);
        width = viewBox.width;
        height = viewBox.height;
    }
    if (width <= 0 || height <= 0) throw std::runtime_error("it has neither a size nor a viewBox");
    drawing.Width = static_cast<float>(width);
    drawing.Height = static_cast<float>(height);
}

void Rasterize(RsvgHandle* handle, Drawing& drawing) {
    drawing.Texels.resize(static_cast<std::size_t>(drawing.Columns) * drawing.Rows);
    // Cairo draws straight into Texels, which must not be resized while the surface exists.
    const auto surface = Own<cairo_surface_destroy>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(drawing.Texels.data()),
                                            CAIRO_FORMAT_ARGB32, drawing.Columns, drawing.Rows, drawing.Columns * 4));
    const auto context = Own<cairo_destroy>(cairo_create(surface.get()));
    // Scales by the rounded size rather than the density, so that the picture fills its last
    // column and row.
    cairo_scale(context.get(), drawing.Columns / drawing.Width, drawing.Rows / drawing.Height);
    const RsvgRectangle viewport{0, 0, drawing.Width, drawing.Height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, context.get(), &viewport, &error)) Fail(error);
    // Cairo may hold back drawing until it is flushed, and the texels are read directly
    // afterwards.
    cairo_surface_flush(surface.get());
}

}  // namespace

Drawing Drawing::Render(std::string key, const std::string& svg) {
    GError* error = nullptr;
    const auto handle =
        Own<g_object_unref>(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) Fail(error);

    Drawing drawing{.Key = std::move(key)};
    ReadSize(handle.get(), drawing);
    const float density = ReadSettings(svg, drawing);
    if (std::max(drawing.Width, drawing.Height) * density > LargestSide) {
        throw std::runtime_error(fmt::format("it is over {} texels across; lower data-bake", LargestSide));
    }
    // Rounded up so that no part is cut off: 33 pixels at a density of 1.5 give 50 texels.
    drawing.Columns = static_cast<int>(std::ceil(drawing.Width * density));
    drawing.Rows = static_cast<int>(std::ceil(drawing.Height * density));
    Rasterize(handle.get(), drawing);
    return drawing;
}

}  // namespace baker

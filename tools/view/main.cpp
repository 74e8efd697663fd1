// Saves a picture of templates, scenes, sprites or meshes, for looking at content while working on it.

#include <CLI/CLI.hpp>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

namespace {

using namespace engine;

struct Options {
    std::vector<std::string> Keys;
    std::string Shot;
    std::array<int, 2> Size{540, 960};
    double Seconds = 0.1;
    // Sets the extent of the grid as well as the added camera's view, so the two match.
    float Height = 16.f;
    float Tilt = 0.f;
    std::string Background = "#cfae7c";
};

// Tries the key as an SVG sprite first, then as a template, and takes whatever is left for a mesh,
// so a key that is both sprite and template shows as the sprite.
std::string TemplateFor(const std::string& key) {
    if (Assets::FindFile(key, ".svg"))
        return fmt::format(R"({{"components": {{"SpriteRenderer": {{"_sprite": "{}"}}}}}})", key);
    if (Assets::IsTemplate(key)) return fmt::format(R"({{"extends": "{}", "active": true}})", key);
    return fmt::format(R"({{"components": {{"MeshRenderer": {{"_mesh": "{}", "_material": "Materials/Lit"}}}}}})", key);
}

// True for a template that has a `UiRect` but no `CanvasFit` among its components. Sprites, meshes
// and templates without components give false and go into the grid.
bool NeedsCanvas(const std::string& key) {
    const Json* components = Assets::IsTemplate(key) ? Assets::Document(key).Find("components") : nullptr;
    return components && components->Find("UiRect") && !components->Find("CanvasFit");
}

/// Where one of several things stands in a grid that fills the view.
Vector3 GridPlace(int index, const Options& options) {
    const int count = static_cast<int>(options.Keys.size());
    const Vector2 view(options.Height * options.Size[0] / options.Size[1], options.Height);
    // Picks columns so that cells come out roughly square. Four keys in a 9 by 16 view give
    // sqrt(2.25) = 1.5, so 2 columns and 2 rows, and index 0 lands at (-2.25, 4), the top left.
    const int columns = Clamp(CeilToInt(std::sqrt(count * view.x / view.y)), 1, count);
    const Vector2 cells(columns, (count + columns - 1) / columns);
    const Vector2 place = ((Vector2(index % columns, index / columns) + 0.5f) / cells - 0.5f) * view;
    // Without tilt the grid stands upright in XY; with any tilt it lies on the XZ ground.
    return options.Tilt == 0.f ? Vector3(place.x, -place.y, 0.f) : Vector3(place.x, 0.f, -place.y);
}

void AddCamera(support::Harness& harness, const Options& options) {
    const Ref<SceneObject> node = harness.Spawn(fmt::format(
        R"({{"rotation": [{}, 0, 0], "components": {{"Camera": {{"_main": true, "_orthographicSize": {}, "_background": "{}"}}}}}})",
        options.Tilt, options.Height / 2, options.Background));
    // Backing off along its own forward axis keeps the origin, the grid's centre, in mid-view at
    // any tilt.
    node->SetPosition(node->Forward() * -100.f);
}

int View(const Options& options) {
    support::Harness harness({.ScreenSize = {options.Size[0], options.Size[1]}});
    Ref<SceneObject> canvas;
    // `index` advances only for things placed in the grid, so UI keys leave no gaps between them.
    for (int index = 0; const std::string& key : options.Keys) {
        if (NeedsCanvas(key) && !canvas)
            canvas = harness.Spawn(R"({"components": {"UiRect": {}, "Canvas": {}, "CanvasFit": {}}})");
        const Ref<SceneObject> node = harness.Spawn(TemplateFor(key), NeedsCanvas(key) ? canvas : nullptr);
        // Adds to the position the template came with, so its own offset survives.
        if (!NeedsCanvas(key)) node->SetPosition(node->Position() + GridPlace(index++, options));
    }
    // Checked after spawning, since the content may bring its own camera.
    if (Camera::InOrder().empty()) AddCamera(harness, options);
    harness.Advance(options.Seconds);
    harness.Screenshot().SavePng(options.Shot);
    // The picture is already saved by now, so a run with errors still leaves one but exits with
    // failure.
    for (const std::string& error : harness.Errors()) fmt::print(stderr, "{}\n", error);
    return harness.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Saves a picture of content, adding a camera and a canvas where they are missing.");
    // Must come before the options, which copy these defaults when they are added.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("keys", options.Keys, "Templates, sprites or meshes; several stand in a grid")->required();
    commandLine.add_option("--shot", options.Shot, "The PNG file to write")->required();
    commandLine.add_option("--size", options.Size, "WIDTHxHEIGHT in pixels")
        ->delimiter('x')
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--seconds", options.Seconds, "How long to run first");
    commandLine.add_option("--height", options.Height, "The world units that the added camera sees");
    commandLine.add_option("--tilt", options.Tilt, "The degrees by which it looks down, for 3D content");
    commandLine.add_option("--background", options.Background);
    CLI11_PARSE(commandLine, argc, argv);
    return View(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "holdout-view: {}\n", error.what());
    return EXIT_FAILURE;
}

// Bakes the SVG files under <content>/Art into atlases, one for each folder directly under it.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "atlas.h"
#include "drawing.h"

namespace {

namespace fs = std::filesystem;

/// SVG text by asset key.
using Sources = std::map<std::string, std::string>;

// Goes into each checksum, so raising it has all atlases baked again. That is needed when the
// output changes though the SVG files have not.
constexpr int FormatVersion = 3;

// Gives an empty string for a file that cannot be opened, so an atlas without an index counts as
// changed.
std::string Read(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// `folder` is relative to Art. A level shows one kind of ground, so each kind is an atlas of its own.
std::string AtlasOf(const fs::path& folder) {
    // The relative path of Art itself is ".", which stands for files that lie directly in it.
    if (folder == ".") return "Art";
    const auto outer = folder.begin(), inner = std::next(outer);
    // Ground/Sand/Wet becomes "Ground-Sand", Ground alone stays "Ground", and Ui/Icons becomes
    // "Ui".
    return *outer == "Ground" && inner != folder.end() ? "Ground-" + inner->string() : outer->string();
}

std::map<std::string, Sources> FindSourcesByAtlas(const fs::path& content) {
    std::map<std::string, Sources> atlases;
    for (const fs::path& file : fs::recursive_directory_iterator(content / "Art")) {
        if (file.extension() != ".svg") continue;
        const fs::path folder = file.parent_path().lexically_relative(content / "Art");
        // Art/Ui/TabOn.svg is stored in atlas "Ui" under the key "Art/Ui/TabOn".
        atlases[AtlasOf(folder)][file.lexically_relative(content).replace_extension().generic_string()] = Read(file);
    }
    return atlases;
}

std::string ChecksumLine(const Sources& sources) {
    std::string all = std::to_string(FormatVersion);
    // The map is sorted by key, so the order in which the directory was listed does not matter. As
    // keys are included, a renamed file changes the checksum too.
    for (const auto& [key, svg] : sources) all.append(key).append(svg);
    return fmt::format("checksum {:x}\n", std::hash<std::string>()(all));
}

std::vector<baker::Drawing> RenderAll(const Sources& sources) {
    std::vector<baker::Drawing> drawings;
    for (const auto& [key, svg] : sources) {
        try {
            drawings.push_back(baker::Drawing::Render(key, svg));
        } catch (const std::runtime_error& error) {
            // Render does not know the file, so its name is added here.
            throw std::runtime_error(fmt::format("{}.svg: {}", key, error.what()));
        }
    }
    return drawings;
}

void BakeIfChanged(const Sources& sources, const fs::path& folder) {
    const std::string checksum = ChecksumLine(sources);
    if (Read(folder / "index.txt").ends_with(checksum)) return;

    // Everything is rendered before the old folder is removed, so a faulty SVG leaves the last
    // good atlas in place.
    const std::vector<baker::Drawing> drawings = RenderAll(sources);
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The checksum is written last, so that an interrupted bake is done again.
    const std::string index = baker::WriteAtlas(drawings, folder) + checksum;
    if (!(std::ofstream(folder / "index.txt") << index << std::flush)) {
        throw std::runtime_error(fmt::format("cannot write to {}", folder.string()));
    }
}

void Bake(const fs::path& content, const fs::path& output) {
    const std::map<std::string, Sources> atlases = FindSourcesByAtlas(content);
    fs::create_directories(output);
    for (const fs::path& folder : fs::directory_iterator(output)) {
        // Removes atlases whose sources are gone. A folder without an index is not taken for an
        // atlas and stays.
        if (fs::exists(folder / "index.txt") && !atlases.contains(folder.filename().string())) fs::remove_all(folder);
    }
    for (const auto& [name, sources] : atlases) BakeIfChanged(sources, output / name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: holdout-bake-art CONTENT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        Bake(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "holdout-bake-art: {}\n", error.what());
        return 1;
    }
}

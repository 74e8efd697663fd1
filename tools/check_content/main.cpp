/*
 * Loads the content, applies the rules and prints each complaint, with exit code 1 if there is
 * one. Errors in the log become complaints too, so the redirection has to be in place before
 * anything loads.
 */
#include "check.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

// holdout-check-content [FOLDER...]: checks the game's content, with any further folders laid over it.
int main(int argc, char** argv) {
    check::Content content;
    const engine::LogRedirection log([&](engine::Severity severity, std::string_view line) {
        if (severity == engine::Severity::Error) content.Complain(std::string(line));
    });
    const engine::World world;

    engine::RunLogged([&] {
        // Folders are added before LoadAll asks for the keys.
        for (int i = 1; i < argc; ++i) engine::Assets::AddFolder(argv[i]);
        content.LoadAll();
    });
    // Rules take loaded assets for granted, so broken content is reported without running them.
    if (content.Complaints().empty()) {
        for (const check::Rule rule : check::Rules()) engine::RunLogged([&] { rule(content); });
    }

    for (const std::string& complaint : content.Complaints()) fmt::print(stderr, "{}\n", complaint);
    fmt::print("{} assets, {} rules, {} problems\n", content.AssetCount(), check::Rules().size(),
               content.Complaints().size());
    return content.Complaints().empty() ? 0 : 1;
}

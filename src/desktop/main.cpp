/*
 * Reads the command line, checks the content folder, then opens the window, the store and the
 * world and runs the first scene until the player quits. Problems found on the way are thrown as
 * exceptions, which `main` prints as one line before it returns a failure. The checks come first,
 * so that a bad option or a damaged table ends the program before a window opens or a save is
 * touched.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "desktop/host/application.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "foundation/app/catalog.h"

namespace {

struct Options {
    std::optional<std::string> saveFolder;
    std::string contentFolder = DUSTLINE_CONTENT_DIR;
    std::optional<std::uint64_t> seed;
    std::optional<desktop::Size> size;
    bool log = false;
};

/// None after printing the help. Throws for a bad command line.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    // Taken as text, because `ParseSize` does the reading and the range check below.
    std::optional<std::string> size;
    CLI::App app("Dustline: hold the mouse button or a finger down to move and fire.", "dustline");
    app.add_option("--save-dir", options.saveFolder, "The folder of the saved game")
        ->type_name("DIR");
    app.add_option("--content", options.contentFolder, "The folder of the baked content")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "Makes chance and the date repeatable")->type_name("N");
    app.add_option("--size", size, "The size of the window, such as 540x960")->type_name("WxH");
    app.add_flag("--log", options.log, "Keeps the game's log on");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    // Without the option the size stays empty and the window picks its own. "540" and "8x8" are
    // both refused, the first for its single side, the second for sides under 16.
    if (size && !(options.size = desktop::ParseSize(*size))) {
        throw std::runtime_error("--size takes a width and a height, such as 540x960");
    }
    return options;
}

void CheckContent(const std::filesystem::path& folder) {
    if (!is_directory(folder)) {
        throw std::runtime_error("there is no content folder " + folder.string());
    }
    // The first pass looks only for missing files, so an incomplete folder is reported as such
    // before any table is read.
    std::vector<std::string> files = game::RequiredTableFiles();
    files.insert(files.begin(), fmt::format("Scenes/{}.yaml", game::kFirstScene));
    for (const std::string& file : files) {
        if (!is_regular_file(folder / file)) {
            throw std::runtime_error("the content folder " + folder.string() + " lacks " + file);
        }
    }
    for (const std::string& file : game::RequiredTableFiles()) {
        std::ifstream stream(folder / file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        // An empty string means that no fault was found.
        if (const std::string fault = game::TableFileFault(file, bytes); !fault.empty()) {
            throw std::runtime_error(
                fmt::format("the table {} is damaged: {}", (folder / file).string(), fault));
        }
    }
}

bool Play(const Options& options) {
    // Start-up rewrites the inventory from the tables, so a broken install must not reach the save.
    CheckContent(options.contentFolder);
    // Throws when there is no display, before the store is made. Being declared first, it is also
    // destroyed last, after the world.
    desktop::Application application(options.size);

    engine::Store store(options.saveFolder ? *options.saveFolder : desktop::DefaultSaveFolder());
    using enum engine::Log::Echo;
    // The world keeps a pointer to the store, so the store must be declared before it and outlive
    // it.
    engine::World world({.contentFolders = {options.contentFolder},
                         .catalog = game::GameCatalog(),
                         .store = &store,
                         .seed = options.seed,
                         .echo = options.log ? Always : WhenEnabled});
    if (!engine::LoadScene(game::kFirstScene)) return false;
    application.Run(world);
    return store.Commit();  // Fails if the world's last commit did.
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::optional<Options> options = ParseOptions(argc, argv);
        // Having printed the help counts as success.
        return !options || Play(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "dustline: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

// Draws templates with the game's renderer, for those who make content.

#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/host/window.h"
#include "studio.h"

// Fills a `Request` from the command line, then lets a `Studio` draw the sheet and saves it.
// Faults thrown on the way end in one line on stderr and a failing exit code.
int main(int argc, char** argv) {
    preview::Request request;
    std::string output, size;

    CLI::App app(
        "Draws templates as the game would, on one sheet: a cell for each template, yaw "
        "and moment. A template with a widget on its root goes on a full-screen canvas.");
    // Values are split at commas, and an option takes a single argument. Otherwise `--yaw 0,150
    // Models/Barrel` would swallow the template as another yaw.
    const auto list = [&](const char* name, auto& values, const char* help) {
        app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    // Positional arguments are filled in the order they are added, so the first is the output and
    // the rest are templates.
    app.add_option("output", output, "The PNG file to write")->required();
    app.add_option("templates", request.templates, "Resource paths: Models/Barrel")->required();
    app.add_option("--size", size, "Of one cell, as WxH");
    list("--seconds", request.moments, "When to take the pictures: 0.1,0.2,0.4");
    list("--yaw", request.yaws, "Degrees to turn by; 180 shows a figure's face: 0,150");
    app.add_option("--pitch", request.pitch, "Degrees that the camera looks down");
    app.add_option("--zoom", request.zoom, "Enlarges the view")->check(CLI::PositiveNumber);
    app.add_flag("--game", request.gameView, "The game's own view and scale, with no added ground");
    app.add_option("--ahead", request.ahead, "Moves the camera this far along z");
    app.add_option("--ground", request.ground, "The colour of the ground");
    app.add_option("--state", request.state, "A state for every animator to play");
    list("--animator-int", request.parameters, "Sets a parameter of every animator: state=1");
    list("--show", request.shown, "Nodes to switch on, by name");
    list("--hide", request.hidden, "Nodes to switch off, by name");
    app.add_flag("--live", request.live, "Runs the game's own components too");
    list("--content", request.contentFolders, "Folders to search before the game's own");
    // Returns from `main` after `--help` or a bad option, before a world is made.
    CLI11_PARSE(app, argc, argv);

    // The sources come before the baked content, so that an edit shows without a build.
    request.contentFolders.insert(request.contentFolders.end(),
                                  {DUSTLINE_CONTENT_SOURCE_DIR, DUSTLINE_CONTENT_DIR});
    try {
        // Without `--size` an empty result is no error; the `Studio` then picks a cell to suit the
        // templates.
        request.cellSize = desktop::ParseSize(size);
        if (!size.empty() && !request.cellSize) throw std::runtime_error("--size takes WxH");
        preview::Studio studio(request);
        studio.MakeSheet().SavePng(output);
        // Errors that were logged but not thrown fail the run too, though the picture has been
        // written by then.
        return engine::Local<engine::Log>().errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "preview: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

/*
 * Runs a bake from the command line. Errors of single sources and an exception that stops the
 * whole bake both go to stderr, and either one makes the exit code a failure.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "baker/bakery.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake SOURCE-FOLDER TARGET-FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        const baker::Report report = baker::Bake(argv[1], argv[2]);
        for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

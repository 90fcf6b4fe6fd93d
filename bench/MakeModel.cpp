// tec-make-model: writes a generated exchange file to standard output.

#include "bench/ModelGroups.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

constexpr int Failed = 2;
constexpr int LargestCount = 10'000'000;

int Run(int argc, char** argv)
{
    CLI::App app("Writes a valid exchange file of about N element entities", "tec-make-model");
    std::string group;
    int count = 0;
    app.add_option("--group", group, "The element kinds")->required()->check(CLI::IsMember(tec::text::GetGroupNames()));
    app.add_option("--count", count, "N")->required()->check(CLI::Range(1, LargestCount));
    try {
        // Only help and similar requests are caught here, and CLI11 prints their text. Real parse
        // errors pass on to main, which reports them and returns Failed.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }

    // The flush comes before the stream is tested, so that a write error which shows up only when
    // the buffer is emptied still fails the run.
    if (!(std::cout << tec::text::MakeModel(group, count).Text() << std::flush))
        throw std::runtime_error("standard output cannot be written");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tec-make-model: " << error.what() << '\n';
        return Failed;
    }
}

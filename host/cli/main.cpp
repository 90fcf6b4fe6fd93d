// tec-host: loads the add-in and drives it from the command line.

#include "host/cli/Command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iostream>

namespace tec::cli {
namespace {

// As in an exchange file.
constexpr double LargestCoordinate = 1e12;

// Accepts a text only if all of it is one number. Leading blanks and a plus sign are refused, as
// `from_chars` does not skip them. The last comparison also turns away infinity and NaN.
bool ReadCoordinate(std::string_view text, double& value)
{
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && pEnd == text.data() + text.size() && std::abs(value) <= LargestCoordinate;
}

// "1000,2500" gives x 1000 and y 2500. "1,2,3" is split at the first comma, and its second part
// "2,3" fails because the number ends before the text does.
vela::Vector2d ReadInsertPoint(std::string_view text)
{
    const std::size_t comma = text.find(',');
    vela::Vector2d point;
    // The missing comma must be tested first: `npos + 1` wraps to 0, and the second part would
    // then be the whole text.
    if (comma == std::string_view::npos || !ReadCoordinate(text.substr(0, comma), point.x) ||
        !ReadCoordinate(text.substr(comma + 1), point.y))
        throw Failure("--insert-point: expected X,Y in millimetres, each within 1e12");
    return point;
}

// The options keep references to `command` and fill it during the parse, so it must outlive the
// last use of `app`.
CLI::App* AddImportCommand(CLI::App& app, ImportCommand& command)
{
    auto* pImport = app.add_subcommand("import", "Import exchange files into one new document");
    pImport->add_option("FILE", command.files, "*.rix.json; each after the first is a re-import")->required();
    pImport->add_option("--report", command.reportPath, "Write the document and the runs as JSON")
        ->type_name("OUT.json");
    pImport
        ->add_option_function<std::string>(
            "--insert-point", [&](const std::string& text) { command.options.insertPoint = ReadInsertPoint(text); },
            "The plan point, in mm, that becomes the origin")
        ->type_name("X,Y");
    pImport->add_flag("--keep-beam-span", command.options.keepBeamSpan, "Keep the span in the names of stair beams");
    pImport->add_flag("--parametric-stairs-only", command.options.parametricStairsOnly,
                      "Of the stairs, import only those marked as parametric");
    return pImport;
}

EnImportUnit ReadUnit(std::string_view text)
{
    // In the order of EnImportUnit.
    constexpr std::string_view names[] = {"mm", "cm", "dm", "m", "in", "ft"};
    // The position in the list becomes the enum value: "dm" is found at index 2 and yields the
    // enumerator with the value 2. The match is exact, so "MM" is refused.
    const auto* pName = std::ranges::find(names, text);
    if (pName == std::end(names))
        throw Failure("--unit: expected mm, cm, dm, m, in or ft");
    return static_cast<EnImportUnit>(pName - names);
}

std::string ReadFamilyName(const std::string& text)
{
    if (text.empty())
        throw Failure("--family: expected a name");
    return text;
}

// Binds the options to `command` by reference, as `AddImportCommand` does. The returned pointer
// belongs to `app` and tells after the parse whether this subcommand was chosen.
CLI::App* AddObjCommand(CLI::App& app, ObjCommand& command)
{
    auto* pObj = app.add_subcommand("obj", "Load an OBJ mesh into a new document");
    pObj->add_option("FILE", command.file, "*.obj")->required();
    pObj->add_option_function<std::string>(
            "--unit", [&](const std::string& text) { command.unit = ReadUnit(text); }, "The file's unit; m by default")
        ->type_name("mm|cm|dm|m|in|ft");
    pObj->add_flag("--upright", command.isUpright, "Turn the file's y axis upwards");
    pObj->add_option_function<std::string>(
            "--family", [&](const std::string& text) { command.familyName = ReadFamilyName(text); },
            "Make a family of the mesh, and place one instance")
        ->type_name("NAME");
    pObj->add_option("--report", command.reportPath, "Write the document as JSON")->type_name("OUT.json");
    return pObj;
}

// Both commands are set up before the parse, and just the chosen one runs. Parse errors become a
// `Failure`, which `main` prints.
ExitStatus Run(int argc, char** argv)
{
    CLI::App app("The development host of the TecDataExchange add-in", "tec-host");
    app.require_subcommand(1);
    ImportCommand importCommand;
    AddImportCommand(app, importCommand);
    ObjCommand objCommand;
    const CLI::App* pObj = AddObjCommand(app, objCommand);

    try {
        // A request for help also arrives as an exception. `CLI::Success` derives from
        // `CLI::ParseError`, so its handler has to stand first, or asking for help would end as an
        // error.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return ExitStatus::AllImported;
    } catch (const CLI::ParseError& error) {
        throw Failure(std::string(error.what()) + " (see tec-host --help)");
    }
    // Exactly one subcommand is required, so if it was not obj, it was import.
    return pObj->parsed() ? objCommand.Run() : importCommand.Run();
}

} // namespace
} // namespace tec::cli

// The last stop for exceptions: the message goes to the error stream, and the exit status tells
// the caller that nothing was done.
int main(int argc, char** argv)
{
    try {
        return static_cast<int>(tec::cli::Run(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "tec-host: " << error.what() << '\n';
        return static_cast<int>(tec::cli::ExitStatus::NothingDone);
    }
}

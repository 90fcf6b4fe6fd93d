// tec-bench [GROUP...]: times tec-host on generated files, and compares it with RapidJSON merely parsing them.
// The group "obj" is a mesh, which is compared with an exchange file of the same size.
//
// Everything large happens in a child process, so that each peak of memory is that process's own.

#include "bench/ModelGroups.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <rapidjson/document.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Each figure comes from this many runs: the shortest time and the highest peak of memory.
constexpr int Rounds = 5;
constexpr int SmallCount = 10'000;
constexpr int LargeCount = 100'000;
constexpr std::string_view ParseOnly = "--parse-only";
constexpr std::string_view MeshGroup = "obj";

struct Measure
{
    // Starts at the largest double so that the first run always replaces it in std::min.
    double seconds = std::numeric_limits<double>::max();
    double mebibytes = 0;
};

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Prints the seconds of the parse alone, without reading the file or freeing the tree.
int PrintParseTime(const fs::path& file)
{
    std::string text(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text));

    using namespace rapidjson;
    Document document;
    const auto start = Clock::now();
    // The iterative parser does not recurse, so deep nesting cannot exhaust the stack. Full
    // precision and the check of the encoding are extra work that RapidJSON leaves out by default.
    document.Parse<kParseIterativeFlag | kParseFullPrecisionFlag | kParseValidateEncodingFlag>(text.c_str());
    std::printf("%f\n", SecondsSince(start));
    // A status of 1 makes Spawn throw in the parent process, so the time of a failed parse never
    // reaches the table.
    return document.HasParseError() ? 1 : 0;
}

// A rolling terrain of a million triangles, written as modelling programs do, with six decimals.
void WriteMesh(const fs::path& file)
{
    // 1000 * 500 cells of two triangles each make the million; they need 1001 * 501 vertices,
    // hence the <= in both loops below.
    constexpr int Columns = 1000, Rows = 500;
    std::ofstream out(file);
    out << std::fixed;
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column)
            out << "v " << column * 0.1 << ' ' << std::sin(column * 0.03 + row * 0.02) << ' ' << row * -0.1 << '\n';
    }
    for (int cell = 0; cell < Columns * Rows; ++cell) {
        // Vertices count from 1, and a row has one vertex more than it has cells, so cell /
        // Columns adds one for each finished row. Cell 0 has low 1 and high 1002; cell 1000, the
        // first of the second row, has low 1002 and high 2003.
        const int low = 1 + cell + cell / Columns, high = low + Columns + 1;
        out << "f " << low << ' ' << low + 1 << ' ' << high + 1 << '\n';
        out << "f " << low << ' ' << high + 1 << ' ' << high << '\n';
    }
}

// Runs the programs one at a time and collects their figures. All children write to the same
// output file, so a result has to be read or renamed before the next Spawn truncates it.
class Bench
{
public:
    // Finds its neighbours through the link to the running program, which Linux provides: from
    // /x/bin/tec-bench the programs are in /x/bin and the generated files go to /x/bench.
    Bench() : m_programs(fs::read_symlink("/proc/self/exe").parent_path()), m_folder(m_programs.parent_path() / "bench")
    {
        fs::create_directories(m_folder);
    }

    void RunGroup(const std::string& group) const
    {
        const std::string small = MakeModel(group, SmallCount);
        const std::string large = MakeModel(group, LargeCount);
        // Taking turns lets a slow moment of the machine hit all three alike.
        Measure smallImport, largeImport;
        // Borrows the largest double from the fresh Measure as the starting value for std::min.
        double parse = smallImport.seconds;
        for (int round = 0; round < Rounds; ++round) {
            KeepBest(smallImport, Spawn({"tec-host", "import", small}));
            KeepBest(largeImport, Spawn({"tec-host", "import", large}));
            parse = std::min(parse, TimeParse(large));
        }
        // The growth is the large time over the small one: ten times the entities give about 10 if
        // the time is proportional to the count. The ratio says how many bare parses one large
        // import costs.
        std::printf("%-14s %8.0f %6.0f %9.0f %6.0f %8.1f %9.0f %8.2f\n", group.c_str(), 1000 * smallImport.seconds,
                    smallImport.mebibytes, 1000 * largeImport.seconds, largeImport.mebibytes,
                    largeImport.seconds / smallImport.seconds, 1000 * parse, largeImport.seconds / parse);
        // Shows each row as soon as its group is done, even when the output goes to a pipe or a
        // file.
        std::fflush(stdout);
    }

    void RunMesh() const
    {
        const fs::path mesh = m_folder / "terrain.obj";
        WriteMesh(mesh);
        // Scales the count by file size: if 100,000 columns took 40 MB and the mesh 60 MB, 150,000
        // columns would be asked for. Multiplying before dividing keeps the integer division from
        // cutting the quotient to 1.
        const auto entityCount = LargeCount * fs::file_size(mesh) / fs::file_size(MakeModel("columns", LargeCount));
        const std::string json = MakeModel("columns", static_cast<int>(entityCount));
        Measure load;
        double parse = load.seconds;
        for (int round = 0; round < Rounds; ++round) {
            KeepBest(load, Spawn({"tec-host", "obj", mesh}));
            parse = std::min(parse, TimeParse(json));
        }
        std::printf("%-14s %15s %9.0f %6.0f %8s %9.0f %8.2f\n", MeshGroup.data(), "10^6 triangles", 1000 * load.seconds,
                    load.mebibytes, "", 1000 * parse, load.seconds / parse);
    }

private:
    // Other load on the machine can only lengthen a run, so the shortest time is the truest,
    // whereas for memory the highest peak is kept.
    static void KeepBest(Measure& best, const Measure& next)
    {
        best = {std::min(best.seconds, next.seconds), std::max(best.mebibytes, next.mebibytes)};
    }

    std::string MakeModel(const std::string& group, int count) const
    {
        const fs::path file = m_folder / (group + "-" + std::to_string(count) + ".rix.json");
        Spawn({"tec-make-model", "--group", group, "--count", std::to_string(count)});
        // The generator's standard output is the model itself. Renaming it keeps it from being
        // overwritten by the next child and replaces a file left by an earlier run.
        fs::rename(GetOutputPath(), file);
        return file;
    }

    double TimeParse(const std::string& file) const
    {
        // Starts this same program again in its parse-only mode. The time that Spawn measures is
        // ignored, as it includes start-up and reading the file; the child's own printed figure
        // counts.
        Spawn({"tec-bench", std::string(ParseOnly), file});
        double seconds = 0;
        std::ifstream(GetOutputPath()) >> seconds;
        return seconds;
    }

    fs::path GetOutputPath() const { return m_folder / "output.txt"; }

    // A run that imports less than everything would flatter the figures, so any status but 0 ends the benchmark.
    Measure Spawn(std::vector<std::string> words) const
    {
        // posix_spawn wants mutable strings and a null pointer at the end. The pointers lead into
        // words, which is taken by value and must not change until the child has started.
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Only standard output is redirected, so a child's error messages still appear where those
        // of the benchmark do.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, GetOutputPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        const auto start = Clock::now();
        pid_t child = 0;
        // The first word serves both as file name and as argument 0. It is looked up beside this
        // program, not along PATH.
        const int error =
            posix_spawn(&child, (m_programs / words[0]).c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);

        int status = 0;
        rusage usage{};
        // The child is waited for only if it started. The raw status is also nonzero when a signal
        // killed it.
        if (error != 0 || wait4(child, &status, 0, &usage) != child || status != 0)
            throw std::runtime_error(words[0] + " failed on " + words.back() + "; see " + GetOutputPath().string());
        // Linux reports the peak in KiB, so 204,800 becomes 200 MiB. The time covers the whole
        // life of the process, start-up included.
        return {SecondsSince(start), static_cast<double>(usage.ru_maxrss) / 1024};
    }

    // Must stay declared before m_folder, whose initializer reads it.
    fs::path m_programs;
    fs::path m_folder;
};

int Run(std::vector<std::string> groups)
{
    // The mode for the child process, handled before a Bench exists, so it neither prints the
    // table's heading nor creates the folder.
    if (groups.size() == 2 && groups[0] == ParseOnly)
        return PrintParseTime(groups[1]);
    if (groups.empty()) {
        groups = tec::text::GetGroupNames();
        groups.emplace_back(MeshGroup);
    }

    std::printf("%-14s %15s %16s %8s %18s\n", "", "10,000", "100,000", "", "RapidJSON parse");
    std::printf("%-14s %8s %6s %9s %6s %8s %9s %8s\n", "group", "ms", "MiB", "ms", "MiB", "growth", "ms", "ratio");
    const Bench bench;
    for (const std::string& group : groups) {
        if (group == MeshGroup)
            bench.RunMesh();
        else
            bench.RunGroup(group);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tec-bench: %s\n", error.what());
        // Differs from the 1 that a failed parse returns.
        return 2;
    }
}

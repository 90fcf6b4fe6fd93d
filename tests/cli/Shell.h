// Runs the built programs in a folder of their own, the way a user would.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <sys/wait.h>

namespace tec::test {

// Each test gets a fresh folder from SetUp, and TearDown deletes it. Run sends a command's output
// to the files stdout and stderr in that folder, so a second Run overwrites them and Read sees the
// latest.
class Shell : public testing::Test
{
protected:
    struct Result
    {
        int status;
        std::string out, err;
    };

    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so the path has to sit in a writable string, and
        // m_folder is taken from it afterwards.
        std::string pattern = std::filesystem::temp_directory_path() / "tec-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        std::filesystem::create_directory_symlink(TEC_EXAMPLES, m_folder / "examples");
    }

    void TearDown() override { std::filesystem::remove_all(m_folder); }

    /// A sanitizer's finding gives a status that no command has.
    Result Run(const std::string& command) const
    {
        // The parentheses make the redirections cover a whole list or pipeline, not just its last
        // program.
        const std::string line = "cd '" + m_folder.string() + "' && PATH='" TEC_PROGRAMS "':$PATH && " +
                                 "export ASAN_OPTIONS=exitcode=99 UBSAN_OPTIONS=exitcode=99 && (" + command +
                                 ") >stdout 2>stderr";
        // system gives a wait status rather than the exit code: an exit with 1 comes back as 256,
        // which WEXITSTATUS turns into 1.
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), Read("stdout"), Read("stderr")};
    }

    void Write(const std::string& name, const std::string& text) const { std::ofstream(m_folder / name) << text; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_folder / name); }

    std::string Read(const std::string& name) const
    {
        std::ostringstream text;
        text << std::ifstream(m_folder / name).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path m_folder;
};

} // namespace tec::test

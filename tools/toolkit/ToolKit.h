#pragma once
// What the build tools' command lines share: the options ("--name VALUE", "--flag" and plain
// words), whole-file reads and writes, and the exits. A tool exits 2 on a wrong call (the
// usage on stderr) and 1 on a refused input or a failed write ("tool: what" on stderr).

#include <filesystem>
#include <string>
#include <vector>

namespace ToolKit
{
inline constexpr int UsageStatus = 2;
inline constexpr int FailStatus = 1;

// Reads a whole file as bytes; false when it cannot be read.
bool ReadText(const std::filesystem::path& file, std::string& out);
// Writes through a temporary beside the file, renamed over it, after making its folder; a
// killed run leaves the old file or the new one. With a tool's name a failure is also said
// on stderr ("tool: cannot write FILE").
bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes, const char* tool = nullptr);
// Writes only when the bytes differ from the file's, so an unchanged output rebuilds nothing.
bool WriteIfChanged(const std::filesystem::path& file, const std::string& bytes, const char* tool = nullptr);

// "tool: message" on stderr; answers FailStatus.
int Fail(const char* tool, const std::string& message);
// "usage: line" on stderr; answers UsageStatus.
int Usage(const std::string& line);

class Options
{
public:
    // usage: the tool's usage line, without "usage: ".
    explicit Options(std::string usage) : m_Usage(std::move(usage)) {}

    Options& Value(const char* name, std::string& into, bool required = false);
    Options& Value(const char* name, std::filesystem::path& into, bool required = false);
    Options& Flag(const char* name, bool& into);
    // The words that are not options, in order; without it such a word is a wrong call.
    Options& Words(std::vector<std::string>& into);

    // Reads the words after the program's name. False, with the usage on stderr, on an
    // unknown option, an option without its value or a required option not given.
    bool Parse(int argc, char** argv);
    int UsageExit() const { return Usage(m_Usage); }

private:
    struct Option
    {
        std::string name;
        std::string* text = nullptr;
        std::filesystem::path* path = nullptr;
        bool* flag = nullptr;
        bool required = false;
        bool given = false;
    };
    std::string m_Usage;
    std::vector<Option> m_Options;
    std::vector<std::string>* m_Words = nullptr;
};
} // namespace ToolKit

/*
 * Holds the file access, stderr messages and option parsing shared by command-line tools. Both
 * writing functions end in one helper that fills a temporary and renames it over the target; the
 * comparing one gets there only when the bytes differ. Options are declared through chained calls
 * that store pointers to the caller's variables, so those variables must outlive Parse, which
 * fills them.
 */
#include "ToolKit.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace ToolKit
{
namespace fs = std::filesystem;

bool ReadText(const fs::path& file, std::string& out)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

namespace
{
bool Write(const fs::path& file, const std::string& bytes)
{
    std::error_code ec;
    // The error code is not tested here: if the folder could not be made, opening the temporary
    // fails just below.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the test brings out errors that appear only when buffered bytes are
        // flushed; otherwise a cut-off file could be renamed over a whole one.
        out.close();
        if (!out)
        {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    return !ec;
}
} // namespace

bool WriteAtomically(const fs::path& file, const std::string& bytes, const char* tool)
{
    if (Write(file, bytes)) return true;
    if (tool != nullptr) Fail(tool, "cannot write " + file.string());
    return false;
}

bool WriteIfChanged(const fs::path& file, const std::string& bytes, const char* tool)
{
    std::string old;
    // An absent or unreadable file also falls through to the write.
    if (ReadText(file, old) && old == bytes) return true;
    return WriteAtomically(file, bytes, tool);
}

int Fail(const char* tool, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", tool, message.c_str());
    return FailStatus;
}

int Usage(const std::string& line)
{
    std::fprintf(stderr, "usage: %s\n", line.c_str());
    return UsageStatus;
}

Options& Options::Value(const char* name, std::string& into, bool required)
{
    m_Options.push_back({name, &into, nullptr, nullptr, required});
    return *this;
}

Options& Options::Value(const char* name, fs::path& into, bool required)
{
    m_Options.push_back({name, nullptr, &into, nullptr, required});
    return *this;
}

Options& Options::Flag(const char* name, bool& into)
{
    m_Options.push_back({name, nullptr, nullptr, &into});
    return *this;
}

Options& Options::Words(std::vector<std::string>& into)
{
    m_Words = &into;
    return *this;
}

bool Options::Parse(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string word = argv[i];
        Option* option = nullptr;
        for (Option& o : m_Options)
            if (o.name == word) option = &o;
        if (option == nullptr)
        {
            // A word starting with "--" is never taken as a plain word, so a mistyped option stays
            // an error.
            if (m_Words != nullptr && word.rfind("--", 0) != 0)
            {
                m_Words->push_back(word);
                continue;
            }
            std::fprintf(stderr, "unknown option %s\n", word.c_str());
            UsageExit();
            return false;
        }
        option->given = true;
        if (option->flag != nullptr)
        {
            *option->flag = true;
            continue;
        }
        if (i + 1 >= argc)
        {
            std::fprintf(stderr, "%s needs a value\n", word.c_str());
            UsageExit();
            return false;
        }
        // The next word is the value whatever it looks like, and the increment keeps the loop from
        // reading it again.
        const std::string value = argv[++i];
        if (option->text != nullptr) *option->text = value;
        if (option->path != nullptr) *option->path = value;
    }
    // Checked after the loop because options may come in any order; an empty value counts as
    // missing.
    for (const Option& o : m_Options)
        if (o.required &&
            (!o.given || (o.text != nullptr && o.text->empty()) || (o.path != nullptr && o.path->empty())))
        {
            std::fprintf(stderr, "%s is needed\n", o.name.c_str());
            UsageExit();
            return false;
        }
    return true;
}
} // namespace ToolKit

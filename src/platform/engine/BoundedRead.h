#pragma once
// Reading a file named from outside (the command line) up to a stated size: a stream such as
// /dev/zero ends there too, where the size a stream reports says nothing.

#include <cstddef>
#include <filesystem>
#include <string>

namespace Platform
{
// The file into out, at most limit bytes. False, with the reason in error ("cannot open FILE",
// "FILE is longer than N bytes", "cannot read FILE"), otherwise.
bool ReadFileUpTo(const std::filesystem::path& path, size_t limit, std::string& out, std::string& error);
} // namespace Platform

#pragma once
// A path in the temporary folder that no other test process uses: ctest runs every test
// case as its own process, in parallel, so a name fixed per program would be shared.

#include <filesystem>
#include <string>

namespace Testing
{
std::filesystem::path UniqueTempPath(const std::string& prefix);
} // namespace Testing

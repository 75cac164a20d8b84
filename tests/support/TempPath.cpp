#include "support/TempPath.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Testing
{
std::filesystem::path UniqueTempPath(const std::string& prefix)
{
    static std::atomic<int> counter{0};
    std::string name = prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    {
        // a parameterised test's name is "Name/3": kept as one folder, so removing it removes all
        std::string test = info->name();
        std::replace(test.begin(), test.end(), '/', '_');
        name += "-" + test;
    }
    return std::filesystem::temp_directory_path() / name;
}
} // namespace Testing

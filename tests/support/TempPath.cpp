#include "support/TempPath.h"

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
        name += std::string("-") + info->name();
    return std::filesystem::temp_directory_path() / name;
}
} // namespace Testing

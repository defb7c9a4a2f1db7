#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace backlot::test {

// An empty directory of the running test's own in the system's temp folder, "<prefix>-<pid>-<test>":
// whatever an earlier run left there is removed first. The caller removes it when done.
inline std::filesystem::path scratchDir(const std::string& prefix) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + "-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace backlot::test

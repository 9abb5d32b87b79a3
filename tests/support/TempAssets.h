// A throwaway asset root for tests: write resource files, point a runtime at them, and the folder
// goes when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Runtime.h"

namespace testsupport {

class TempAssets : public ::testing::Test {
protected:
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("survivor-assets-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());

    // Writes assets/Resources/<path>.json.
    void Write(const std::string& path, const std::string& text) {
        auto file = root / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.assetRoot = root.string();
        return o;
    }
};

}  // namespace testsupport

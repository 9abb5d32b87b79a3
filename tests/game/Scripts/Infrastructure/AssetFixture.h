// A throw-away asset folder for data tests: write a few JSON assets, optionally copy shipped
// ones next to them, and run an engine runtime on it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"

namespace TestSupport {

class AssetFixture {
public:
    AssetFixture()
        : root_(std::filesystem::temp_directory_path() /
                ("game-data-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Resources");
    }
    ~AssetFixture() { std::filesystem::remove_all(root_); }
    AssetFixture(const AssetFixture&) = delete;
    AssetFixture& operator=(const AssetFixture&) = delete;

    void Write(const std::string& path, const std::string& json) const {
        auto file = root_ / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // Copies a shipped asset into the fixture under the same path.
    void CopyShipped(const std::string& path) const {
        auto from = std::filesystem::path(SURVIVOR_ASSET_DIR) / "Resources" / (path + ".json");
        auto to = root_ / "Resources" / (path + ".json");
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }
    engine::RuntimeOptions Options() const {
        engine::RuntimeOptions options;
        options.assetRoot = root_.string();
        return options;
    }

private:
    std::filesystem::path root_;
};

// The engine error raised by a load, or "" when it loaded.
template <class T>
std::string LoadErrorOf(engine::Runtime& runtime, const std::string& path) {
    try {
        runtime.resources().Load<T>(path);
    } catch (const engine::LoadError& e) {
        return e.what();
    }
    return "";
}

}  // namespace TestSupport

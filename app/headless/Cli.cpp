#include "Cli.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/QuitHandlers.h"
#include "engine/Log.h"

#include "Options.h"
#include "Runner.h"

namespace headless {
namespace {

namespace fs = std::filesystem;

// A new folder under the system's temporary directory, only this user's.
fs::path MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "survivor-headless-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder under " +
                                                           fs::temp_directory_path().string());
    return pattern;
}

// The game's log goes to a file in the data folder, keeping standard error for the runner.
class LogFile {
public:
    explicit LogFile(const fs::path& path) : path_(path), file_(std::fopen(path.c_str(), "a")) {
        if (!file_) throw std::runtime_error("cannot write the log " + path.string());
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            static constexpr const char* kLevels[] = {"debug", "info", "warning", "error"};
            if (level == engine::LogLevel::Error) ++errors_;
            std::fprintf(file_, "%s: %.*s\n", kLevels[static_cast<int>(level)], static_cast<int>(text.size()),
                         text.data());
            // Line by line, so a runner killed mid-run leaves its log whole.
            std::fflush(file_);
        });
    }
    ~LogFile() {
        engine::Log::SetSink({});
        std::fclose(file_);
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    int errors() const { return errors_; }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    std::FILE* file_;
    int errors_ = 0;
};

}  // namespace

int Main(int argc, char** argv) {
    Options options;
    const ParseOutcome parsed = ParseOptions(argc, argv, options);
    if (!parsed.run) {
        if (parsed.exitCode != 0) {
            std::fprintf(stderr, "%s: %s\n", kProgramName, parsed.message.c_str());
            std::fprintf(stderr, "Try '%s --help'.\n", kProgramName);
        }
        return parsed.exitCode;
    }

    fs::path dataDir = options.dataDir;
    const bool temporary = dataDir.empty();
    bool keep = !temporary;
    int status = 0;
    try {
        if (temporary) dataDir = MakeTemporaryFolder();
        fs::create_directories(dataDir);
        LogFile log(dataDir / "headless.log");
        try {
            // Interrupted, the runner ends its run as "stopped" and closes the game as on a quit.
            engine::CatchStopSignals();
            Runner runner(options, dataDir, stdout, stderr);
            runner.Play();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "\n%s: %s (log: %s)\n", kProgramName, error.what(), log.path().c_str());
            status = 1;
        }
        // A failed session keeps its temporary folder for its log; a played one leaves nothing.
        keep = keep || status != 0;
        if (log.errors() > 0) {
            std::fprintf(stderr, "%s: the game logged %d error%s%s%s\n", kProgramName, log.errors(),
                         log.errors() == 1 ? "" : "s", keep ? "; see " : " (use --data-dir to keep the log)",
                         keep ? log.path().c_str() : "");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, error.what());
        status = 1;
    }
    if (!keep) {
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }
    return status;
}

}  // namespace headless

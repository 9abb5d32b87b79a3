// Leveled log to standard error, with a capture hook so tests can read what was said.
// Messages are plain text; callers never pass secrets here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Messages below this level are dropped (default: Info).
    static void SetMinimumLevel(LogLevel level);
    // Replaces the standard-error sink; an empty sink restores it.
    static void SetSink(Sink sink);
};

// Collects every message while alive; restores the previous sink when destroyed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Entry {
        LogLevel level;
        std::string text;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;

private:
    friend class Log;
    std::vector<Entry> entries_;
};

}  // namespace engine

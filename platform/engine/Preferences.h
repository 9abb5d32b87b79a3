// The preference store: int, float and string values by key.
// FilePreferences keeps them in one JSON file, rewritten atomically (temporary file, then rename).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Preferences {
public:
    virtual ~Preferences() = default;

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes to storage; a no-op for the in-memory store.
    virtual void Save() {}
    bool dirty() const { return dirty_; }

protected:
    using Value = std::variant<int, float, std::string>;
    void Set(const std::string& key, Value value);
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

// For tests and for runs that must not touch a player's data.
class MemoryPreferences : public Preferences {};

class FilePreferences : public Preferences {
public:
    // Loads `path` if it exists. A file that does not parse is moved aside (".corrupt" suffix),
    // logged, and the store starts empty; nothing is lost.
    explicit FilePreferences(std::filesystem::path path);
    ~FilePreferences() override;
    void Save() override;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The user's data directory: $XDG_DATA_HOME/<app> or ~/.local/share/<app>.
std::filesystem::path DefaultDataDirectory(const std::string& appName);

}  // namespace engine

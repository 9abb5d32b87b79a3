/*
 * Keeps typed settings in memory and, through FilePreferences, in a JSON file. The constructor
 * loads the file, changes set dirty_, and Save, also called by the destructor, writes only when
 * that flag is set. A file that cannot be used is moved aside and the store starts empty, while a
 * file with some unsupported entries is copied aside and the rest is loaded. Floats are stored
 * wrapped in an object so that their type survives the round trip.
 */
#include "engine/Preferences.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

#include "engine/KeptAside.h"
#include "engine/Log.h"

namespace engine {

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Types are not converted: a key stored as a float yields the fallback here. The other getters
    // follow the same rule.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void Preferences::DeleteKey(const std::string& key) {
    // erase returns the number removed, so deleting an unknown key causes no write.
    if (values_.erase(key)) dirty_ = true;
}

void Preferences::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

void Preferences::Set(const std::string& key, Value value) {
    auto it = values_.find(key);
    // Setting an equal value leaves the store unchanged and avoids a needless save. The variant
    // compares type as well, so int 1 and float 1.0 count as different.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

namespace {

constexpr long long MaxFileBytes = 8ll << 20;

// Frees `<path>.corrupt` for a new copy, moving the earlier ones one number on.
std::filesystem::path FreeAsideFile(const std::filesystem::path& path) {
    const std::string base = path.string() + ".corrupt";
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as an occupied name and
    // is moved on. Errors go into `ec` and are not reported, so keeping a copy is best effort and
    // cannot throw a filesystem error.
    ShiftKeptAside(
        base, [&](const std::string& p) { return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found; },
        [&](const std::string& from, const std::string& to) { std::filesystem::rename(from, to, ec); },
        [&](const std::string& p) { std::filesystem::remove(p, ec); });
    return base;
}

// The file's text, or why it must not be read. Opened without blocking so that a FIFO in the
// file's place cannot hang the start; only a regular file of a sane size is read.
std::string ReadPreferencesFile(const std::filesystem::path& path, std::string& refusal) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        refusal = "cannot be opened";
        return {};
    }
    struct stat info {};
    std::string text;
    // Examines the open descriptor, not the path, so the checks apply to the very file that is
    // read.
    if (::fstat(fd, &info) != 0) refusal = "cannot be examined";
    else if (!S_ISREG(info.st_mode)) refusal = "is not a regular file";
    else if (info.st_size > MaxFileBytes)
        refusal = "is larger than " + std::to_string(MaxFileBytes >> 20) + " MB";
    else {
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<size_t>(n));
            // Checked again while reading, since the file may grow after fstat reported its size.
            if (static_cast<long long>(text.size()) > MaxFileBytes) {
                refusal = "is larger than " + std::to_string(MaxFileBytes >> 20) + " MB";
                break;
            }
        }
        if (n < 0) refusal = "cannot be read";
    }
    ::close(fd);
    // The text may be partial when `refusal` is set, so callers must test `refusal` first.
    return text;
}

int StoredInt(const nlohmann::json& entry) {
    // Unsigned values are handled apart because one above the signed 64-bit range would turn
    // negative if read as signed. Out-of-range numbers saturate: 3000000000 becomes 2147483647.
    if (entry.is_number_unsigned())
        return static_cast<int>(std::min<std::uint64_t>(entry.get<std::uint64_t>(), std::numeric_limits<int>::max()));
    return static_cast<int>(std::clamp<std::int64_t>(entry.get<std::int64_t>(), std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

const char* KindName(const nlohmann::json& entry) {
    // Meant for entries the loader could not hold; numbers and strings are taken earlier and would
    // be misnamed "an object" here.
    return entry.is_boolean() ? "true or false" : entry.is_array() ? "an array" : entry.is_null() ? "null" : "an object";
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ec;
    // A missing file is a normal first start and is not logged. A dangling link is not missing, so
    // it goes on to fail at opening and is set aside.
    if (std::filesystem::symlink_status(path_, ec).type() == std::filesystem::file_type::not_found) return;
    std::string refusal;
    const std::string text = ReadPreferencesFile(path_, refusal);
    if (!refusal.empty()) {
        // The aside name must be freed first, or the rename would replace the previous copy.
        const auto aside = FreeAsideFile(path_);
        std::filesystem::rename(path_, aside, ec);
        Log::Error("preferences file " + path_.string() + " " + refusal + "; kept aside unread as " + aside.string() +
                   ", starting empty");
        return;
    }
    std::vector<std::string> unheld;
    try {
        auto json = nlohmann::json::parse(text);
        // Valid JSON of another shape, such as an array, takes the same path as a parse error.
        if (!json.is_object()) throw std::runtime_error("not an object");
        // Values go straight into values_ instead of through Set, so loading does not mark the
        // store dirty.
        for (auto& [key, entry] : json.items()) {
            if (entry.is_number_integer())
                values_[key] = StoredInt(entry);
            else if (entry.is_number_float())
                values_[key] = entry.get<float>();
            else if (entry.is_string())
                values_[key] = entry.get<std::string>();
            else if (entry.is_object() && entry.contains("f") && entry["f"].is_number())
                values_[key] = entry["f"].get<float>();
            else
                unheld.push_back("\"" + key + "\" (" + KindName(entry) + ")");
        }
    } catch (const std::exception& e) {
        // Drops entries loaded before the failure, so the store is really empty as the log says.
        values_.clear();
        const auto aside = FreeAsideFile(path_);
        std::filesystem::rename(path_, aside, ec);
        Log::Error("preferences file " + path_.string() + " could not be read (" + e.what() +
                   "); kept aside as " + aside.string() + ", starting empty");
        return;
    }
    if (!unheld.empty()) {
        const auto aside = FreeAsideFile(path_);
        // Copied, not renamed: the original stays in place until the next save replaces it without
        // the entries left out.
        std::filesystem::copy_file(path_, aside, std::filesystem::copy_options::overwrite_existing, ec);
        std::string names;
        for (auto& name : unheld) names += (names.empty() ? "" : ", ") + name;
        Log::Error("preferences file " + path_.string() + ": " + names +
                   " cannot be kept as a preference and is left out; the file is kept aside as " + aside.string());
    }
}

FilePreferences::~FilePreferences() {
    // An exception leaving a destructor would end the program, so a failed save is only logged.
    try {
        Save();
    } catch (const std::exception& e) {
        Log::Error(std::string("preferences could not be saved: ") + e.what());
    }
}

void FilePreferences::Save() {
    if (!dirty_) return;
    // Starts as an object so that an empty store is written as {} and not null, which the loader
    // would reject.
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value))
            json[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            json[key] = nlohmann::json{{"f", *f}};  // keeps 1.0 a float on reload
        else
            json[key] = std::get<std::string>(value);
    }
    const std::string text = json.dump(1);
    std::filesystem::create_directories(path_.parent_path());
    // The temporary file sits beside the target, so the final rename stays within one directory
    // and readers see either the old file or the new one.
    auto temp = path_;
    temp += ".tmp";
    // Truncates a leftover from an interrupted save; a newly created file is accessible to its
    // owner only.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) throw std::runtime_error("cannot write " + temp.string());
    size_t written = 0;
    while (written < text.size()) {
        // write may accept just part of the data, so the loop continues from the count written so
        // far.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + temp.string());
        }
        written += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    std::filesystem::rename(temp, path_);
    // Cleared last: if any step above throws, the changes stay marked and a later Save tries
    // again.
    dirty_ = false;
}

std::filesystem::path DefaultDataDirectory(const std::string& appName) {
    // A variable set to an empty string is treated as unset. With XDG_DATA_HOME unset, HOME=/h and
    // the name "a" give /h/.local/share/a; with neither, the temporary directory is used.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / appName;
    return std::filesystem::temp_directory_path() / appName;
}

}  // namespace engine

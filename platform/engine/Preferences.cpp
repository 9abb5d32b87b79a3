#include "engine/Preferences.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include <fcntl.h>

#include "engine/Log.h"

namespace engine {

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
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
    if (values_.erase(key)) dirty_ = true;
}

void Preferences::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

void Preferences::Set(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

FilePreferences::FilePreferences(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto json = nlohmann::json::parse(text.str());
        if (!json.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, entry] : json.items()) {
            if (entry.is_number_integer())
                values_[key] = entry.get<int>();
            else if (entry.is_number_float())
                values_[key] = entry.get<float>();
            else if (entry.is_string())
                values_[key] = entry.get<std::string>();
            else if (entry.is_object() && entry.contains("f") && entry["f"].is_number())
                values_[key] = entry["f"].get<float>();
        }
    } catch (const std::exception& e) {
        values_.clear();
        auto aside = path_;
        aside += ".corrupt";
        std::filesystem::rename(path_, aside, ec);
        Log::Error("preferences file " + path_.string() + " could not be read (" + e.what() +
                   "); kept aside as " + aside.string() + ", starting empty");
    }
}

FilePreferences::~FilePreferences() {
    try {
        Save();
    } catch (const std::exception& e) {
        Log::Error(std::string("preferences could not be saved: ") + e.what());
    }
}

void FilePreferences::Save() {
    if (!dirty_) return;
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
    auto temp = path_;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) throw std::runtime_error("cannot write " + temp.string());
    size_t written = 0;
    while (written < text.size()) {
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
    dirty_ = false;
}

std::filesystem::path DefaultDataDirectory(const std::string& appName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / appName;
    return std::filesystem::temp_directory_path() / appName;
}

}  // namespace engine

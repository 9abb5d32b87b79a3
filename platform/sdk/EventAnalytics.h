// A stand-in event-analytics client: events (name, ordered parameters, time) are buffered and
// written as JSON Lines to a file in the data directory when sent; all are kept in memory too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/Secret.h"

namespace sdk {

// Raised by a client told to fail, so callers can show they log and go on.
class SdkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ParamValue = std::variant<std::int64_t, bool, double, std::string>;
using Params = std::vector<std::pair<std::string, ParamValue>>;  // in the order given

struct AnalyticsRecord {
    std::uint64_t sequence = 0;
    std::string channel;  // "events" or "revenue"
    std::string name;
    Params params;
    std::int64_t wallTimeMs = 0;  // Unix time
    bool sent = false;
};

class EventAnalytics {
public:
    // An empty path keeps everything in memory only.
    explicit EventAnalytics(std::filesystem::path file = {});
    ~EventAnalytics();  // sends what is still buffered
    EventAnalytics(const EventAnalytics&) = delete;
    EventAnalytics& operator=(const EventAnalytics&) = delete;

    void Activate(const Secret& apiKey) { activated_ = !apiKey.empty(); }
    bool activated() const { return activated_; }

    void Report(const std::string& name, Params params);
    void ReportNow(const std::string& name, Params params);  // report, then send the buffer
    void ReportRevenue(double amount, const std::string& currency);
    void Flush();  // sends the buffer

    const std::vector<AnalyticsRecord>& records() const { return records_; }
    size_t buffered() const;
    const std::filesystem::path& file() const { return file_; }

    // Failure injection.
    void FailReports(bool fail) { failReports_ = fail; }
    void FailFlushes(bool fail) { failFlushes_ = fail; }

private:
    void Add(std::string channel, std::string name, Params params);

    std::filesystem::path file_;
    std::vector<AnalyticsRecord> records_;
    size_t firstUnsent_ = 0;
    std::uint64_t sequence_ = 0;
    bool activated_ = false;
    bool failReports_ = false, failFlushes_ = false;
    bool warnedFile_ = false;
};

}  // namespace sdk

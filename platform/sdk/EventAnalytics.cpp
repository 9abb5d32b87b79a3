/*
 * Buffers analytics records in memory and appends the unsent ones to a file, one JSON object per
 * line. Report and ReportRevenue both go through Add, which numbers and timestamps the record.
 * `firstUnsent_` splits the list: records before it have been sent, the rest are waiting. Flush
 * moves that mark to the end, and with an empty path it does so without writing.
 */
#include "sdk/EventAnalytics.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Time.h"

namespace sdk {
namespace {

nlohmann::ordered_json ToJson(const AnalyticsRecord& r) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Visiting the variant keeps each value's JSON type, so a bool is not written as a number. A
    // key given twice ends up once, with the later value.
    for (const auto& [key, value] : r.params)
        std::visit([&, &k = key](const auto& v) { params[k] = v; }, value);
    return {{"seq", r.sequence}, {"time_ms", r.wallTimeMs}, {"channel", r.channel},
            {"name", r.name},    {"params", params}};
}

}  // namespace

EventAnalytics::EventAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

EventAnalytics::~EventAnalytics() {
    try {
        // An injected failure must not stop the final send, and no exception may leave the
        // destructor.
        failFlushes_ = false;
        Flush();
    } catch (...) {
    }
}

void EventAnalytics::Add(std::string channel, std::string name, Params params) {
    AnalyticsRecord r;
    r.sequence = ++sequence_;
    r.channel = std::move(channel);
    r.name = std::move(name);
    r.params = std::move(params);
    r.wallTimeMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                       engine::WallClock::Now().time_since_epoch())
                       .count();
    records_.push_back(std::move(r));
}

void EventAnalytics::Report(const std::string& name, Params params) {
    if (failReports_) throw SdkError("event analytics: report refused");
    Add("events", name, std::move(params));
}

void EventAnalytics::ReportNow(const std::string& name, Params params) {
    Report(name, std::move(params));
    // If this throws, the record is already buffered and goes out with a later successful send.
    Flush();
}

void EventAnalytics::ReportRevenue(double amount, const std::string& currency) {
    if (failReports_) throw SdkError("event analytics: report refused");
    Add("revenue", "ad_revenue", {{"amount", amount}, {"currency", currency}});
}

// Sent records stay in the list: with 5 records and `firstUnsent_` at 3, 2 are buffered.
size_t EventAnalytics::buffered() const { return records_.size() - firstUnsent_; }

void EventAnalytics::Flush() {
    if (failFlushes_) throw SdkError("event analytics: send refused");
    if (firstUnsent_ == records_.size()) return;
    if (!file_.empty()) {
        std::error_code ec;
        // The error code is not checked: if the directory is missing, opening the file fails and
        // is handled below.
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
        std::ofstream out(file_, std::ios::app | std::ios::binary);
        if (!out) {
            // Kept in memory; the next send tries the file again.
            if (!warnedFile_) engine::Log::Warning("event analytics: cannot write " + file_.string());
            warnedFile_ = true;
            return;
        }
        for (size_t i = firstUnsent_; i < records_.size(); ++i) out << ToJson(records_[i]).dump() << '\n';
        out.flush();
        // Nothing is marked as sent until the stream has accepted the whole range, so a failed
        // write leaves it buffered.
        if (!out) return;
    }
    for (size_t i = firstUnsent_; i < records_.size(); ++i) records_[i].sent = true;
    firstUnsent_ = records_.size();
}

}  // namespace sdk

/*
 * Answers whether the machine is online, either from a fixed setting or by a blocking libcurl
 * probe on a worker thread. Check picks the path by mode, and both paths deliver the answer
 * through a closure for the main thread. That closure tests a weak pointer first, so `done` is
 * skipped once the check object is gone.
 */
#include "sdk/Connectivity.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/Log.h"

namespace sdk {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttps(const std::string& endpoint) { return endpoint.rfind("https://", 0) == 0 && endpoint.size() > 8; }

}  // namespace

bool ProbeHttps(const std::string& endpoint, double timeoutSeconds) {
    if (!IsHttps(endpoint)) return false;
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    const long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, endpoint.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);  // HEAD
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // we are on a worker thread
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // Redirects are held to https too: one that leads to plain http fails the transfer and counts
    // as offline.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "connectivity-check");
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // CURLOPT_FAILONERROR is not set, so a 404 or 500 answer still ends in CURLE_OK and counts as
    // online.
    return result == CURLE_OK;
}

ConnectivityCheck::ConnectivityCheck(engine::MainThreadQueue& mainThread, ConnectivitySettings settings)
    : mainThread_(mainThread), settings_(std::move(settings)), workers_(mainThread) {
    if (settings_.mode == ConnectivityMode::Real) {
        GlobalInit();  // before any worker starts
        if (!IsHttps(settings_.endpoint))
            engine::Log::Warning("connectivity: the endpoint must be an https address; checks report offline");
    }
}

ConnectivityCheck::~ConnectivityCheck() = default;

void ConnectivityCheck::Check(std::function<void(bool online)> done) {
    ++checks_;
    std::weak_ptr<int> alive = alive_;
    if (settings_.mode == ConnectivityMode::Fixed) {
        // Posted rather than called directly, so callers see the same deferred answer as in Real
        // mode.
        mainThread_.Post([alive, done = std::move(done), online = settings_.fixedOnline] {
            if (!alive.expired() && done) done(online);
        });
        return;
    }
    // Endpoint and time-out are copied, so the worker never reads `settings_`, which SetFixed may
    // change meanwhile. A probe already started still reports its own result.
    workers_.Run([alive, done = std::move(done), endpoint = settings_.endpoint,
                  timeout = settings_.timeoutSeconds]() -> std::function<void()> {
        const bool online = ProbeHttps(endpoint, timeout);
        return [alive, done, online] {
            if (!alive.expired() && done) done(online);
        };
    });
}

}  // namespace sdk

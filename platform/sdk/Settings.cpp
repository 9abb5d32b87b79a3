/*
 * Turns the JSON settings text into Settings and, separately, into SimulatorSettings. Each Load
 * reads the file and hands its text to Parse, which goes through ParseSettings with the converter
 * for its type. A converter starts from a struct of defaults and lets Reader objects overwrite
 * just the members the file gives. A FieldError thrown anywhere in a converter discards what was
 * read before it, so the caller gets either the complete result or plain defaults.
 * ApplyPlaceholders works on a Settings already loaded, because it overwrites mediation values
 * there.
 */
#include "sdk/Settings.h"

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "sdk/SimulatorSettings.h"

namespace sdk {
namespace {

using Json = nlohmann::json;

// Thrown with the field's path only: the value must not travel into a message.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A view of one JSON object together with its dotted path for messages. Each Read leaves `out` as
// it was when the member is absent or null, which is how defaults survive, and throws FieldError
// on a wrong type. The object is held by reference, so it must outlive the Reader.
class Reader {
public:
    Reader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}

    // A missing section reads as an empty object, so its fields keep their defaults; a null
    // section is not an object and throws.
    Reader Section(const char* name) const {
        // Static because the returned Reader still refers to it after this call ends.
        static const Json empty = Json::object();
        auto it = object_.find(name);
        if (it == object_.end()) return Reader(empty, Join(name));
        if (!it->is_object()) throw FieldError(Join(name) + " must be an object");
        return Reader(*it, Join(name));
    }
    void Read(const char* name, std::string& out) const {
        if (const Json* v = Find(name)) {
            if (!v->is_string()) throw FieldError(Join(name) + " must be a string");
            out = v->get<std::string>();
        }
    }
    // The string overload does the type check. `out` is replaced only when the member is present,
    // otherwise the empty `value` would wipe what it held.
    void Read(const char* name, Secret& out) const {
        std::string value;
        Read(name, value);
        if (Find(name)) out = Secret(std::move(value));
    }
    void Read(const char* name, bool& out) const {
        if (const Json* v = Find(name)) {
            if (!v->is_boolean()) throw FieldError(Join(name) + " must be true or false");
            out = v->get<bool>();
        }
    }
    // A number written with a fraction, such as 30.0, is refused even when its value is whole.
    void Read(const char* name, int& out) const {
        if (const Json* v = Find(name)) {
            if (!v->is_number_integer()) throw FieldError(Join(name) + " must be a whole number");
            out = v->get<int>();
        }
    }
    // Whole numbers pass too, so a timeout may be written as 3 or 3.0.
    void Read(const char* name, double& out) const {
        if (const Json* v = Find(name)) {
            if (!v->is_number()) throw FieldError(Join(name) + " must be a number");
            out = v->get<double>();
        }
    }
    // Goes through the overload for T, so that type's check applies; an absent or null member
    // leaves the optional unset instead of holding a zero.
    template <class T>
    void Read(const char* name, std::optional<T>& out) const {
        if (Find(name)) {
            T value{};
            Read(name, value);
            out = value;
        }
    }
    void ReadColor(const char* name, engine::Color& out) const {
        std::string text;
        Read(name, text);
        // A non-string has already thrown in Read. Without this return an absent colour would
        // reach the length check as empty text and fail.
        if (!Find(name)) return;
        if (text.size() != 7 || text[0] != '#') throw FieldError(Join(name) + " must be \"#RRGGBB\"");
        unsigned rgb = 0;
        for (size_t i = 1; i < 7; ++i) {
            const char c = text[i];
            unsigned d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else throw FieldError(Join(name) + " must be \"#RRGGBB\"");
            // Each digit moves the earlier ones up by four bits: "#FF8000" goes 15, 255, 4088,
            // 65408, 1046528, 16744448.
            rgb = rgb * 16 + d;
        }
        out = engine::ColorFromHex(rgb);
    }
    // The words are matched exactly, so "Real" is refused.
    void ReadMode(const char* name, ConnectivityMode& out) const {
        std::string text;
        Read(name, text);
        if (!Find(name)) return;
        if (text == "fixed") out = ConnectivityMode::Fixed;
        else if (text == "real") out = ConnectivityMode::Real;
        else throw FieldError(Join(name) + " must be \"fixed\" or \"real\"");
    }

    // A null member counts as present here, unlike in Find.
    bool Has(const char* name) const { return object_.contains(name); }
    [[noreturn]] void Fail(const char* name, const std::string& problem) const {
        throw FieldError(Join(name) + " " + problem);
    }
    // Names the first member that is none of `known` (a misspelt one would be ignored otherwise).
    void RejectUnknown(std::initializer_list<std::string_view> known) const {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            bool listed = false;
            for (std::string_view k : known) listed = listed || it.key() == k;
            if (!listed) throw FieldError(Join(it.key().c_str()) + " is not a setting");
        }
    }

private:
    // Treats null like an absent member, so a field can be set to null to keep its default. The
    // pointer refers into the JSON object and copies nothing.
    const Json* Find(const char* name) const {
        auto it = object_.find(name);
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }
    // Under path "mediation", "sdk_key" becomes "mediation.sdk_key"; at the top level, where the
    // path is empty, the name stands alone.
    std::string Join(const char* name) const { return path_.empty() ? name : path_ + "." + name; }

    const Json& object_;
    std::string path_;
};

// Names it does not know are skipped, which lets the "simulator" section share the same file. A
// new setting needs a line here as well as its struct field.
Settings FromJson(const Json& root) {
    if (!root.is_object()) throw FieldError("the top level must be an object");
    Settings s;
    const Reader top(root, "");

    const Reader m = top.Section("mediation");
    m.Read("sdk_key", s.mediation.sdkKey);
    m.Read("rewarded_unit_id", s.mediation.rewardedUnitId);
    m.Read("interstitial_unit_id", s.mediation.interstitialUnitId);
    m.Read("banner_unit_id", s.mediation.bannerUnitId);
    m.Read("use_rewarded", s.mediation.useRewarded);
    m.Read("use_interstitial", s.mediation.useInterstitial);
    m.Read("use_banner", s.mediation.useBanner);
    m.ReadColor("banner_background", s.mediation.bannerBackground);
    m.Read("show_mediation_debugger", s.mediation.showMediationDebugger);
    m.Read("verbose_logging", s.mediation.verboseLogging);

    const Reader a = top.Section("ads");
    a.Read("initialize_on_start", s.ads.initializeOnStart);
    a.Read("cooldown_between_interstitials_s", s.ads.cooldownBetweenInterstitialsSeconds);
    a.Read("use_terms_gate", s.ads.useTermsGate);
    a.Read("privacy_link", s.ads.privacyLink);
    a.Read("ready_wait_timeout_s", s.ads.readyWaitTimeoutSeconds);

    const Reader c = top.Section("connectivity");
    c.ReadMode("mode", s.connectivity.mode);
    c.Read("fixed_online", s.connectivity.fixedOnline);
    c.Read("endpoint", s.connectivity.endpoint);
    c.Read("timeout_s", s.connectivity.timeoutSeconds);

    const Reader e = top.Section("event_analytics");
    e.Read("api_key", s.eventAnalytics.apiKey);
    e.Read("file", s.eventAnalytics.file);
    e.Read("log_events_on_device", s.eventAnalytics.logEventsOnDevice);
    e.Read("send_ad_revenue", s.eventAnalytics.sendAdRevenue);
    e.Read("send_latency_events", s.eventAnalytics.sendLatencyEvents);

    const Reader at = top.Section("attribution");
    at.Read("dev_key", s.attribution.devKey);
    at.Read("app_id", s.attribution.appId);
    at.Read("debug", s.attribution.debug);
    at.Read("mediation_network", s.attribution.mediationNetwork);

    const Reader ap = top.Section("app_services");
    ap.Read("app_id", s.appServices.appId);
    ap.Read("ad_platform", s.appServices.adPlatform);

    const Reader so = top.Section("social");
    so.Read("app_id", s.social.appId);
    so.Read("client_token", s.social.clientToken);

    const Reader d = top.Section("device");
    d.Read("handheld", s.device.handheld);
    d.Read("system_memory_mb", s.device.systemMemoryMb);
    d.Read("graphics_memory_mb", s.device.graphicsMemoryMb);
    d.Read("processor_count", s.device.processorCount);
    d.Read("screen_width", s.device.screenWidth);
    d.Read("screen_height", s.device.screenHeight);

    // The file name stays inside the data directory whatever the file says.
    const std::filesystem::path file(s.eventAnalytics.file);
    // The default name passes, so this fails only on what the file gives: "logs/events.jsonl" has
    // a parent path, while "." and ".." have none and need their own tests.
    if (file.empty() || file.has_parent_path() || file.is_absolute() || file == "." || file == "..")
        throw FieldError("event_analytics.file must be a plain file name");
    return s;
}

// Checks ranges after all fields are read, so a value from the file is tested together with the
// defaults of those it leaves out.
void ReadFormat(const Reader& r, FormatSimulation& f) {
    r.Read("fill_rate", f.fillRate);
    r.Read("load_latency_min_ms", f.loadLatencyMinMs);
    r.Read("load_latency_max_ms", f.loadLatencyMaxMs);
    r.Read("load_failure_code", f.loadFailureCode);
    r.Read("display_failure_rate", f.displayFailureRate);
    r.Read("display_failure_code", f.displayFailureCode);
    r.Read("early_close_rate", f.closeEarlyRate);
    r.RejectUnknown({"fill_rate", "load_latency_min_ms", "load_latency_max_ms", "load_failure_code",
                     "display_failure_rate", "display_failure_code", "early_close_rate"});
    for (auto [name, rate] : {std::pair<const char*, double>{"fill_rate", f.fillRate},
                              std::pair<const char*, double>{"display_failure_rate", f.displayFailureRate},
                              std::pair<const char*, double>{"early_close_rate", f.closeEarlyRate}})
        if (!(rate >= 0 && rate <= 1)) r.Fail(name, "must be a chance from 0 to 1");
    // The two limits may be equal. With a minimum of 500 and a maximum of 200 the failure is
    // reported under the minimum's name.
    if (!(f.loadLatencyMinMs >= 0 && f.loadLatencyMinMs <= f.loadLatencyMaxMs))
        r.Fail("load_latency_min_ms", "must be 0 or more and at most load_latency_max_ms");
}

// Takes just the "simulator" section and the presence of the mediation key. It runs apart from
// FromJson, so a misspelt simulator field does not cost the SDKs their keys.
SimulatorSettings SimulatorFromJson(const Json& root) {
    if (!root.is_object()) throw FieldError("the top level must be an object");
    SimulatorSettings s;
    const Reader top(root, "");
    s.mediationKeyGiven = top.Section("mediation").Has("sdk_key");
    const Reader sim = top.Section("simulator");
    ReadFormat(sim.Section("rewarded"), s.simulation.rewarded);
    ReadFormat(sim.Section("interstitial"), s.simulation.interstitial);
    ReadFormat(sim.Section("banner"), s.simulation.banner);
    // Comes after the three formats, so a fault inside one of them is reported before an unknown
    // section name.
    sim.RejectUnknown({"rewarded", "interstitial", "banner"});
    return s;
}

// Reads settings of kind T from the text; text that is not JSON, or a field that cannot be read,
// gives T's defaults and a warning naming the source (and the field), never the text: the
// parser's message quotes the text around the fault, which may hold a key.
template <class T, class FromJson>
T ParseSettings(const std::string& text, const std::string& sourceName, const char* outcome, FromJson fromJson) {
    Json root;
    try {
        // Empty text is not valid JSON either, so an empty file gives the warning, unlike a
        // missing one.
        root = Json::parse(text);
    } catch (const std::exception&) {
        engine::Log::Warning(sourceName + " is not valid JSON; " + outcome);
        return {};
    }
    try {
        // Caught apart from the parser's errors because a FieldError's message can be logged: it
        // is built from member names and fixed wording.
        return fromJson(root);
    } catch (const FieldError& error) {
        engine::Log::Warning(sourceName + ": " + error.what() + "; " + outcome);
        return {};
    }
}

// The file's text; none when there is no file (no warning) or it cannot be read (a warning).
std::optional<std::string> ReadSettingsFile(const std::filesystem::path& path, const char* outcome) {
    std::error_code ec;
    // The overload taking an error code returns false on failure instead of throwing.
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning("sdk settings " + path.string() + " cannot be read; " + outcome);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* kSdkOutcome = "the SDKs start without keys";
constexpr const char* kSimulatorOutcome = "the ad simulator keeps its defaults";

}  // namespace

SimulatorSettings SimulatorSettings::Parse(const std::string& text, const std::string& sourceName) {
    return ParseSettings<SimulatorSettings>(text, sourceName, kSimulatorOutcome, SimulatorFromJson);
}

SimulatorSettings SimulatorSettings::Load(const std::filesystem::path& path) {
    const auto text = ReadSettingsFile(path, kSimulatorOutcome);
    return text ? Parse(*text, "sdk settings " + path.string()) : SimulatorSettings{};
}

// The key decides for all four values: unit ids given in the file without a key are replaced too,
// so the simulated set is never mixed with others.
void SimulatorSettings::ApplyPlaceholders(Settings& settings) const {
    if (mediationKeyGiven) return;
    settings.mediation.sdkKey = Secret("simulated-sdk-key");
    settings.mediation.rewardedUnitId = "simulated-rewarded";
    settings.mediation.interstitialUnitId = "simulated-interstitial";
    settings.mediation.bannerUnitId = "simulated-banner";
}

Settings Settings::Parse(const std::string& text, const std::string& sourceName) {
    return ParseSettings<Settings>(text, sourceName, kSdkOutcome, FromJson);
}

Settings Settings::Load(const std::filesystem::path& path) {
    const auto text = ReadSettingsFile(path, kSdkOutcome);
    return text ? Parse(*text, "sdk settings " + path.string()) : Settings{};
}

// A variable set to an empty string counts as unset. With XDG_CONFIG_HOME=/cfg and the name "game"
// the result is /cfg/game/sdk.json; with neither variable set, the path falls under the temporary
// directory.
std::filesystem::path DefaultSettingsPath(const std::string& appName) {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / appName / "sdk.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / appName / "sdk.json";
    return std::filesystem::temp_directory_path() / appName / "sdk.json";
}

}  // namespace sdk

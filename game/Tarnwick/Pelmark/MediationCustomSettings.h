// Which ad formats the mediation SDK serves, with its key, unit ids and banner colour.
// The key and ids come from the SDK settings file at run time, never from an asset.
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/Math.h"
#include "sdk/Secret.h"
#include "sdk/Settings.h"

namespace Pelmark {

struct MediationCustomSettings {
    bool bUseRewardeds = true;
    bool bUseInters = true;
    bool bUseBanners = false;
    bool bShowMediationDebugger = false;
    bool bShowDebug = false;  // verbose SDK logging
    sdk::Secret SDKKey;
    std::string BannerID, InterstitialID, RewardedID;
    engine::Color BannerBackground{0, 0, 0, 1};

    // Only the switches and the colour are authored; keys and ids are not readable from data.
    void VisitFields(engine::FieldReader& f) {
        f("bUseRewardeds", bUseRewardeds)("bUseInters", bUseInters)("bUseBanners", bUseBanners)(
            "bShowMediationDebugger", bShowMediationDebugger)("BannerBackground", BannerBackground);
    }

    static MediationCustomSettings FromSettings(const sdk::MediationSettings& s) {
        MediationCustomSettings m;
        m.bUseRewardeds = s.useRewarded;
        m.bUseInters = s.useInterstitial;
        m.bUseBanners = s.useBanner;
        m.bShowMediationDebugger = s.showMediationDebugger;
        m.bShowDebug = s.verboseLogging;
        m.SDKKey = s.sdkKey;
        m.BannerID = s.bannerUnitId;
        m.InterstitialID = s.interstitialUnitId;
        m.RewardedID = s.rewardedUnitId;
        m.BannerBackground = s.bannerBackground;
        return m;
    }
};

}  // namespace Pelmark

/*
 * Turns ad requests into AdsManager calls and lets the result code decide what follows. Only
 * NOT_LOADED leads to the other kind of ad; a cooldown or an error ends the request. A substitute
 * is requested under the placement with a suffix, which keeps it distinct from a direct request.
 */
#include "Scripts/AdHelper.h"

#include <stdexcept>

#include "Tarnwick/Pelmark/AdsManager.h"

using Pelmark::AdsManager;
using Pelmark::EAdType;
using Pelmark::EResultCode;

bool AdHelper::TryShowReward(const std::string& placement, engine::Handle<engine::SceneObject> sourceObject,
                             std::function<void()> onSuccess, std::function<void()> onFail) {
    auto completion = [onSuccess, onFail](bool watched) {
        if (watched && onSuccess) onSuccess();
        if (!watched && onFail) onFail();
    };
    switch (AdsManager::ShowRewarded(sourceObject, completion, placement)) {
        case EResultCode::OK: return true;
        case EResultCode::NOT_LOADED:
            // For "revive" the substitute is asked for as "revive_r". Its own completion is
            // ignored, so success is reported as soon as it is accepted.
            if (AdsManager::ShowInterForced(sourceObject, [](bool) {}, placement + "_r") == EResultCode::OK) {
                if (onSuccess) onSuccess();
                return true;
            }
            if (onFail) onFail();
            return false;
        case EResultCode::ON_COOLDOWN:
        case EResultCode::ERROR: return false;
    }
    // Each listed code returns above, so only a value outside them gets here.
    throw std::out_of_range("AdHelper::TryShowReward: unknown result code");
}

void AdHelper::TryShowInterstitial(const std::string& placement) {
    switch (AdsManager::ShowInter(placement)) {
        case EResultCode::NOT_LOADED: AdsManager::ShowRewarded(nullptr, [](bool) {}, placement + "_i"); return;
        case EResultCode::OK:
        case EResultCode::ON_COOLDOWN:
        case EResultCode::ERROR: return;
    }
    throw std::out_of_range("AdHelper::TryShowInterstitial: unknown result code");
}

// Exist comes first, so the loaded check is not made without a manager.
bool AdHelper::CanShowReward() { return AdsManager::Exist() && AdsManager::HasLoadedAd(EAdType::REWARDED); }

bool AdHelper::CanShowAd() {
    return AdsManager::Exist() && (AdsManager::HasLoadedAd(EAdType::REWARDED) || AdsManager::HasLoadedAd(EAdType::INTER));
}

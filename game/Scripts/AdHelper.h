// The advertisement facade every screen asks for ads through: shows a rewarded video or an
// interstitial, or the other kind in its place, and answers whether one can be shown now.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

class AdHelper {
public:
    // Placements: the exact texts the analytics receive.
    static constexpr const char* Revive = "revive";
    static constexpr const char* NextLevelButton = "next_level_button";
    static constexpr const char* ExitChestScreen = "exit_chest_screen";
    static constexpr const char* ChooseBuddy = "choose_buddy";
    static constexpr const char* SelectSkill = "select_skill";
    static constexpr const char* X2OnWin = "x2_on_win";
    static std::string OfflineBonus(int multiplier) { return "offline_bonus_x" + std::to_string(multiplier); }
    static std::string TrophyRoadMoney(int multiplier) { return "trophy_road_money_x" + std::to_string(multiplier); }
    static std::string EndGameReward(int multiplier) { return "end_game_reward x" + std::to_string(multiplier); }
    // "chest_x" + "x3" / "x5".
    static std::string Chest(int levels) { return "chest_x" + ("x" + std::to_string(levels)); }

    // True when a rewarded video or its substitute is on. With the video, exactly one callback
    // runs later, and only while `sourceObject` lives; with the substitute interstitial,
    // `onSuccess` has already run. False: nothing shown (`onFail` ran if nothing was loaded).
    static bool TryShowReward(const std::string& placement, engine::Handle<engine::SceneObject> sourceObject,
                              std::function<void()> onSuccess, std::function<void()> onFail);
    static void TryShowInterstitial(const std::string& placement);
    static bool CanShowReward();
    static bool CanShowAd();
};

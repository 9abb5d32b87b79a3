// Every resource path the game loads, by name, so no path is spelled twice.
// Paths are relative to assets/Resources, without extension; folders are spelled as the game quotes them.
#pragma once

namespace Infrastructure::AssetData {

// Holds the resource paths as compile-time constants, so nothing here runs or keeps state. The
// literals live as long as the program, which lets a function keep the bare pointer and load
// later. A value has to match its asset letter for letter, including spellings such as Standart
// and Screan, so correcting one here means renaming the asset too.
struct AssetPath {
    // Tuning data bound by the composition root.
    static constexpr const char* SpawnProperties = "Enemy Spawn Properties";
    static constexpr const char* FXContainer = "FX/FX Container";
    static constexpr const char* VFXTextContainer = "VFXText/VFX Text Container";

    // Hero variants and statistics.
    static constexpr const char* UpgradeTypeComparator = "PlayerVariants/Behaviour/Comparator";
    static constexpr const char* BasePlayerStats = "PlayerVariants/Behaviour/Base Player Stats";
    static constexpr const char* PlayerVariantsOrder = "PlayerVariants/Behaviour/Player Variants Order";
    // This is the parent folder of the Behaviour assets above and has no closing slash, so a name
    // joined to it has to bring its own.
    static constexpr const char* PlayerVariants = "PlayerVariants";

    // Skills, buddies and their pools.
    static constexpr const char* TutorialSkills = "Skills/SkillsForLevel/Tutorial";
    static constexpr const char* StandartSkills = "Skills/SkillsForLevel/Standart";
    // The closing slash makes this a prefix: a name is added directly after it, without another
    // slash. Ground and Joystick have the same form.
    static constexpr const char* Buddies = "Buddy/";

    // Enemies, crystals and bosses.
    static constexpr const char* EnemyPrefabs = "Enemy Prefabs";
    static constexpr const char* EnemyDeathEffects = "EnemyDeath/Enemy Death Effects";
    static constexpr const char* BossOrder = "Boss/Boss Order";

    // World.
    static constexpr const char* Ground = "Environments/Ground/";
    static constexpr const char* Spaceship = "Environments/Spaceship";

    // Trophy road.
    static constexpr const char* TrophyConstructor = "TrophyRoad/Trophy Constructor";
    static constexpr const char* TrophyDecorator = "TrophyRoad/TrophyDecorator";
    static constexpr const char* TrophyPersonReward = "TrophyRoad/RewardCharacterScrean";
    static constexpr const char* TrophyMoneyReward = "TrophyRoad/RewardMoneyScrean";
    static constexpr const char* TrophySkillReward = "TrophyRoad/RewardSkillScrean";

    // Screens and panels.
    static constexpr const char* Joystick = "Joystick/";
    static constexpr const char* SkillPanel = "SkillScreen/ChoosePanel";
    static constexpr const char* SkillScreenService = "SkillScreen/SkillScrean";
    static constexpr const char* BuddyPanel = "SkillScreen/BuddyPanel";
    static constexpr const char* RateUs = "UI/RateUs";
    static constexpr const char* PlayerBar = "PlayerBar/PlayerBar";
    static constexpr const char* ReviveScreen = "UI/ReviveScrean";
    static constexpr const char* DragToContinue = "UI/DragToContinue";
    static constexpr const char* TimeScaleRevert = "UI/TimeScaleRevert";
    static constexpr const char* PauseMenuService = "UI/PauseScrean";
    static constexpr const char* PauseButton = "UI/PauseButton";
    // Constant and asset differ in name here, so a search for LooseScreen does not find the asset
    // ResultDeathScrean.
    static constexpr const char* LooseScreen = "UI/ResultDeathScrean";
    static constexpr const char* WinScreen = "UI/ResultWinScrean";
    // Written with Screen, while WinScreen and PauseMenuService point to names with Screan; making
    // them uniform here alone would break the lookup.
    static constexpr const char* StartScreen = "UI/StartScreen";
    static constexpr const char* Money = "UI/Money";
    static constexpr const char* OfflineRewardScreen = "UI/OfflineRewardScrean";
    static constexpr const char* ChestScreen = "UI/ChestScreanPrefab";
    static constexpr const char* ThanksForWatching = "UI/ThanksForWatching";
};

}  // namespace Infrastructure::AssetData

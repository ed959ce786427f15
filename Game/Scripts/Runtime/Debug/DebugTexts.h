/*
 * Holds the wording of the debug tools as compile-time pointers to string literals, shared by the
 * files that include it. Some entries are complete labels. Others are pieces joined at run time,
 * or fmt patterns whose placeholders must match the arguments their caller passes.
 */
#pragma once

// The game's string table for its debug tabs and development loggers: every label, title, format
// and log text they show.
namespace Game::Scripts::Runtime::DebugTexts {

// The A/B tab.
inline constexpr const char* AbTestsTab = "AB Tests";

// The options tab.
inline constexpr const char* LevelGroup = "Level";
inline constexpr const char* ReloadLevel = "Reload level";
inline constexpr const char* KillMobs = "Kill mobs";
inline constexpr const char* SaveHostages = "Save hostages";
inline constexpr const char* SkipPlatform = "Skip platform";
inline constexpr const char* SkipAllPlatforms = "Skip all platforms";
inline constexpr const char* PreviousLevel = "Previous level";
inline constexpr const char* NextLevel = "Next level";
inline constexpr const char* PlayerGroup = "Player";
inline constexpr const char* RemoveRopes = "Remove ropes";
inline constexpr const char* Invincible = "Invincible";
inline constexpr const char* KillPlayer = "Kill player";
inline constexpr const char* ItemsGroup = "Items";
inline constexpr const char* CompleteWeaponOpening = "Complete weapon opening";
inline constexpr const char* OpenAllItems = "Open all items";
inline constexpr const char* CloseAllItems = "Close all items";
inline constexpr const char* CurrenciesGroup = "Currencies";
inline constexpr const char* PlusSign = "+";
inline constexpr const char* CurrencyPrefix = "";
inline constexpr const char* CurrencySuffix = ":";
// Label text only; it carries no amount, so changing it does not change what a button adds.
inline constexpr const char* Money1000 = "+1K";
inline constexpr const char* Money10000 = "+10K";
inline constexpr const char* Gems1000 = "+1K gems";

// The level time logger's line: "Level <n> took <t> s: won".
inline constexpr const char* LevelTimePrefix = "Level ";
// The spaces at both ends separate the level number from the time, since the pieces are joined
// with nothing between them.
inline constexpr const char* LevelTimeTook = " took ";
// Two decimals, so 12.346 seconds prints as 12.35. It is parsed at run time, so a malformed
// pattern throws when a level ends instead of failing the build.
inline constexpr const char* LevelTimeFormat = "{0:.2f}";
inline constexpr const char* LevelTimeSeconds = " s: ";
inline constexpr const char* LevelWon = "won";
inline constexpr const char* LevelFailedText = "failed";
inline constexpr const char* LevelTimeNotRunning = "LevelTimeLogger: a level ended that was never timed";

// Argument 0 is the show count and argument 1 the hide count; SharedContentDebugger::Debug passes
// them in that order.
inline constexpr const char* SharedContentRequests =
    "Shared content: {0} show request(s), {1} hide request(s)";
inline constexpr const char* InitLoggerText = "InitLogger: created";

} // namespace Game::Scripts::Runtime::DebugTexts

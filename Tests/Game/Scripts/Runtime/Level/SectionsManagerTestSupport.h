#pragma once

#include <utility>

#include <nlohmann/json.hpp>

namespace LevelTests {

// The manager wired to the level models both level fixtures load; only the timing and the hostage
// source differ between them.
inline nlohmann::json SectionsManagerJson(nlohmann::json isHostageInProgress, float finishDelay,
                                          float alternativeFinishDelay) {
    return {{"$type", "Game.Scripts.Runtime.Level.SectionsManager"},
            {"_isHostageInProgress", std::move(isHostageInProgress)},
            {"_finishDelay", finishDelay},
            {"_alternativeFinishDelay", alternativeFinishDelay},
            {"_levelUIProgress", "level-ui-progress"},
            {"_levelKills", "level-kills"},
            {"_winInterType", "level-win-inter-type"},
            {"_gameEvents",
             {{"_model", {{"$asset", "gameevents-model"}}},
              {"_levelStarted", "gameevents-level-started"},
              {"_playerDied", "gameevents-player-died"},
              {"_levelFailed", "gameevents-level-failed"}}}};
}

} // namespace LevelTests

#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Content/ContentLoader.h"

namespace LevelTests {

// The shipped files a test level needs, read: the game events and level models and the shipped
// player, which comes with its hands, gun (its sound and its skins) and ropes; then any others given.
inline std::vector<std::pair<std::string, nlohmann::json>>
LevelContentFiles(std::initializer_list<const char*> more = {}) {
    std::vector<std::pair<std::string, nlohmann::json>> files;
    const auto add = [&files](const char* file) {
        const std::string path = std::string(TV_CONTENT_DIR) + file;
        files.emplace_back(path, Engine::ContentLoader::ReadJsonFile(path));
    };
    for (const char* file : {"/Models/GameEvents.json", "/Models/Level.json", "/Rope/RopeTemplates.json",
                             "/Rope/RopeSkins.json", "/Rope/MagnetRopeSkin.json", "/Rope/RopePools.json",
                             "/Audio/Mixer.json", "/Items/WeaponSounds.json", "/Items/Hands.json",
                             "/Items/Weapons.json", "/Items/Catalogue.json", "/Characters/Player.json"}) {
        add(file);
    }
    for (const char* file : more) {
        add(file);
    }
    return files;
}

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

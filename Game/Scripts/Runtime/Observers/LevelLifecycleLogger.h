/*
 * Overrides the lifecycle callbacks of the game observer so that each passes a fixed text to
 * Write, and changes no game state.
 */
#pragma once

#include <string>

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Observers/GameObserver.h"

namespace Game::Scripts::Runtime::Observers {

// Writes each step of the level lifecycle to the log, with the level it concerns.
class LevelLifecycleLogger : public GameObservers::GameObserver {
public:
    // The first line is written here and not in Init, which is left empty.
    void LateInit() override { Write("Observing the level lifecycle"); }
    void OnBeforeLevelUnload() override { Write("Before level unload"); }
    void OnBeforeLevelLoad() override { Write("Before level load"); }
    void OnAfterLevelLoad() override { Write("After level load"); }
    void OnLevelStarted() override { Write("Level started"); }
    void OnLevelFailed() override { Write("Level failed"); }
    void OnBeforeLevelCompletion() override { Write("Before level completion"); }
    void OnAfterLevelCompletion() override { Write("After level completion"); }

    static void Reflect(Engine::TypeBuilder<LevelLifecycleLogger>& type);

protected:
    void Init() override {}

private:
    // Looks up the level at the moment of the call, so the same step can name different levels, or
    // none.
    void Write(const std::string& step) const;
};

} // namespace Game::Scripts::Runtime::Observers

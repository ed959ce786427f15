#pragma once

#include <string>

#include "Engine/Core/Routine.h"
#include "Game/Scripts/Runtime/Tutorials/ShotTutorial.h"

namespace Game::Scripts::Runtime::Tutorials {

// The boss level's hint: each stage stops game time after its delay until a shot; after the last
// the completed-levels count is stored, and the hint shows again only while that count stands.
class BossTutorial : public ShotTutorial {
public:
    static constexpr const char* KeyPrefix = "BossTutorial_";

    static void Reflect(Engine::TypeBuilder<BossTutorial>& type);

    void OnCreate() override { ShowStage(Stages(), 0); }
    void OnActivation() override;

    std::string SaveKey() const { return KeyPrefix + _saveID; }
    // Shown while the count stored at completion (none: never completed) is not below the count.
    static bool ShowsAt(int storedCount, int completedLevels) { return storedCount >= completedLevels; }

    // Authoring from code.
    void SetStages(const std::vector<Engine::SceneObject*>& stages);
    void SetDelays(float activation, float between) {
        _activationDelay = activation;
        _pauseDelayBetween = between;
    }
    void SetSaveID(std::string id) { _saveID = std::move(id); }

protected:
    std::string_view TypeName() const override { return "BossTutorial"; }
    void OnShot() override;
    void OnStopped() override { CancelPause(); }

private:
    std::vector<Engine::SceneObject*> Stages() const override;
    void Show(int stage, float pauseDelay);
    void CancelPause();
    Engine::Routine PauseAfter(float seconds);

    std::string _saveID = "boss";
    std::vector<Engine::Ref<Engine::SceneObject>> _stages;
    /// Seconds of game time before the first stage stops the game.
    float _activationDelay = 0;
    /// Seconds of game time before each later stage stops it.
    float _pauseDelayBetween = 0.3f;

    Engine::RoutineHandle m_pause;
};

} // namespace Game::Scripts::Runtime::Tutorials

#pragma once

#include <functional>
#include <optional>

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Engine {
class Scene;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Tavrin::SceneManagement::Runtime {
class SceneHandle;
class WorldGraphManager;
} // namespace Tavrin::SceneManagement::Runtime

namespace Game::Scripts::Runtime {

// Logs how long each level took, from its start to its win or failure, by a stopwatch.
class LevelTimeLogger : public Engine::Component {
public:
    // Seconds on any steady scale; the real time since start-up unless a test gives its own.
    using Clock = std::function<double()>;

    static void Reflect(Engine::TypeBuilder<LevelTimeLogger>& type);

    LevelTimeLogger();

    void SetClock(Clock clock) { _clock = std::move(clock); }
    Tavrin::MVVM::Runtime::Event<>& LevelStart() { return _levelStart; }
    Tavrin::MVVM::Runtime::Property<int>& LevelNumber() { return _levelNumber; }
    bool Running() const { return _stopwatch.has_value(); }

    void BeginLevel();
    void EndLevel(bool win);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelCompleted(Tavrin::SceneManagement::Runtime::WorldGraphManager*,
                          Tavrin::SceneManagement::Runtime::SceneHandle*, Engine::Scene);
    void OnLevelFailed() { EndLevel(false); }

    Tavrin::MVVM::Runtime::Event<> _levelStart;
    Tavrin::MVVM::Runtime::Property<int> _levelNumber;
    // The start time of the running stopwatch.
    std::optional<double> _stopwatch;
    Clock _clock;
    bool _levelStartSubscribed = false;
};

} // namespace Game::Scripts::Runtime

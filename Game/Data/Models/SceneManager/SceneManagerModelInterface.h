/*
 * Offers three scene-flow properties and four events as one data model. BindEvents attaches
 * private handlers to the manager's events; a handler drops the arguments it receives and invokes
 * its own argument-free event, so listeners need no scene types. UnbindEvents detaches the
 * handlers, and the destructor calls it too. In LevelEventsDispatcher the component's enable and
 * disable calls drive this pair.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Framework/0_Core/Types/Runtime/GUIDField.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Presets/DataModelInterface.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

namespace Tavrin::MVVM::Runtime {

// The scene-flow model: the level progress values the world graph manager keeps, and its level events
// republished as model events while bound (see LevelEventsDispatcher).
class SceneManagerModelInterface final : public DataModelInterface {
public:
    static constexpr const char* SourceGUID = "8e2b4c61-3f0a-4b7d-9a15-6c7d8e9f0a01";
    static constexpr std::int32_t NextSceneGUIDHash =
        Core::Runtime::GUIDField::StringToHash("8e2b4c61-3f0a-4b7d-9a15-6c7d8e9f0a02");
    static constexpr std::int32_t CompletedLevelsCountHash =
        Core::Runtime::GUIDField::StringToHash("8e2b4c61-3f0a-4b7d-9a15-6c7d8e9f0a03");
    static constexpr std::int32_t CurrentLevelNumberHash =
        Core::Runtime::GUIDField::StringToHash("8e2b4c61-3f0a-4b7d-9a15-6c7d8e9f0a04");
    static constexpr std::int32_t BeforeLevelLoadedHash =
        Core::Runtime::GUIDField::StringToHash("8e2b4c61-3f0a-4b7d-9a15-6c7d8e9f0a06");
    static constexpr std::int32_t AfterLevelLoadedHash =
        Core::Runtime::GUIDField::StringToHash("8e2b4c61-3f0a-4b7d-9a15-6c7d8e9f0a07");
    static constexpr std::int32_t BeforeLevelCompletionHash =
        Core::Runtime::GUIDField::StringToHash("8e2b4c61-3f0a-4b7d-9a15-6c7d8e9f0a08");
    static constexpr std::int32_t AfterLevelCompletionHash =
        Core::Runtime::GUIDField::StringToHash("8e2b4c61-3f0a-4b7d-9a15-6c7d8e9f0a09");

    SceneManagerModelInterface() = default;
    // Caches the members but does not bind: level events flow only after a separate BindEvents
    // call.
    explicit SceneManagerModelInterface(DataModel* model) : DataModelInterface(model) { CacheMembers(); }
    // The manager's events are reached through static calls and can outlive this model, so a
    // handler left attached would run on a destroyed object. This also runs for models that were
    // never bound or are already unbound, so Unsubscribe is asked to remove handlers that may not
    // be there.
    ~SceneManagerModelInterface() override { UnbindEvents(); }
    // A copy is not bound to the level events.
    SceneManagerModelInterface(const SceneManagerModelInterface&) = default;
    // With a destructor and copies declared, the class has no implicit moves, so moving a model
    // copies it. Bindings belong to an address: the target of an assignment keeps the ones it had,
    // and the source keeps its own.
    SceneManagerModelInterface& operator=(const SceneManagerModelInterface&) = default;

    // Forwards the world graph manager's level load and completion events to the model events.
    void BindEvents();
    void UnbindEvents();

    Property<NullableString>& NextSceneGUID() { return _nextSceneGUID; }
    Property<std::int32_t>& CompletedLevelsCount() { return _completedLevelsCount; }
    Property<std::int32_t>& CurrentLevelNumber() { return _currentLevelNumber; }
    Event<>& BeforeLevelLoaded() { return _beforeLevelLoaded; }
    Event<>& AfterLevelLoaded() { return _afterLevelLoaded; }
    Event<>& BeforeLevelCompletion() { return _beforeLevelCompletion; }
    Event<>& AfterLevelCompletion() { return _afterLevelCompletion; }

    static void Reflect(Engine::TypeBuilder<SceneManagerModelInterface>& type);

protected:
    std::string GetSourceGUID() const override { return SourceGUID; }
    void CacheMembers() override;

private:
    // The event before loading carries no scene, unlike the other three, so this signature is
    // shorter; each handler's parameters have to fit the event it subscribes to.
    void OnBeforeLevelLoad(SceneManagement::Runtime::WorldGraphManager*,
                           SceneManagement::Runtime::SceneHandle*) {
        _beforeLevelLoaded.Invoke();
    }
    void OnAfterLevelLoad(SceneManagement::Runtime::WorldGraphManager*,
                          SceneManagement::Runtime::SceneHandle*, Engine::Scene) {
        _afterLevelLoaded.Invoke();
    }
    void OnBeforeLevelCompletion(SceneManagement::Runtime::WorldGraphManager*,
                                 SceneManagement::Runtime::SceneHandle*, Engine::Scene) {
        _beforeLevelCompletion.Invoke();
    }
    void OnAfterLevelCompletion(SceneManagement::Runtime::WorldGraphManager*,
                                SceneManagement::Runtime::SceneHandle*, Engine::Scene) {
        _afterLevelCompletion.Invoke();
    }

    Property<NullableString> _nextSceneGUID;
    Property<std::int32_t> _completedLevelsCount;
    Property<std::int32_t> _currentLevelNumber;
    Event<> _beforeLevelLoaded;
    Event<> _afterLevelLoaded;
    Event<> _beforeLevelCompletion;
    Event<> _afterLevelCompletion;
};

} // namespace Tavrin::MVVM::Runtime

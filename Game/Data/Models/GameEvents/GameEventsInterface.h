/*
 * Declares a data model that carries three argument-free events. Listeners get each one through an
 * accessor typed as a read-only event, while code that reports a moment raises it through the
 * matching Invoke method, which reaches the same field. The constructor that takes a model caches
 * the fields under hashes computed at compile time.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Framework/0_Core/Types/Runtime/GUIDField.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Presets/DataModelInterface.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::MVVM::Runtime {

// The game events: the level started, the player died, the level failed.
class GameEventsInterface final : public DataModelInterface {
public:
    static constexpr const char* SourceGUID = "41c622c4-a73f-4242-986f-481f10611eea";
    static constexpr std::int32_t LevelStartedHash =
        Core::Runtime::GUIDField::StringToHash("f5d24a00-c31b-4665-8392-499f9d9e6150");
    static constexpr std::int32_t PlayerDiedHash =
        Core::Runtime::GUIDField::StringToHash("15e10ad2-a740-41ff-9923-19d0de3a78ca");
    static constexpr std::int32_t LevelFailedHash =
        Core::Runtime::GUIDField::StringToHash("aefb5193-1ca5-431c-8726-fdec8931c18f");

    GameEventsInterface() = default;
    // CacheMembers is virtual, but the call resolves to this class's override, since the base part
    // is already built and the class is final; the base constructor could not reach it.
    explicit GameEventsInterface(DataModel* model) : DataModelInterface(model) { CacheMembers(); }

    IReadOnlyEvent<>& LevelStarted() { return _levelStarted; }
    IReadOnlyEvent<>& PlayerDied() { return _playerDied; }
    IReadOnlyEvent<>& LevelFailed() { return _levelFailed; }

    void InvokeLevelStart() { _levelStarted.Invoke(); }
    void InvokePlayerDeath() { _playerDied.Invoke(); }
    void InvokeLevelFail() { _levelFailed.Invoke(); }

    static void Reflect(Engine::TypeBuilder<GameEventsInterface>& type);

protected:
    std::string GetSourceGUID() const override { return SourceGUID; }
    void CacheMembers() override;

private:
    Event<> _levelStarted;
    Event<> _playerDied;
    Event<> _levelFailed;
};

} // namespace Tavrin::MVVM::Runtime

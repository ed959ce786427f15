#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Data/Models/Player/PlayerPersistentDataInterface.h"
#include "Game/Scripts/Runtime/Observers/GameObserver.h"

namespace Game::Scripts::Runtime::Chests {

// The level's keys join the player's at a win, who never holds more than MaxKeys; a lost level's
// keys go with the next load.
class KeysObserver : public GameObservers::GameObserver {
public:
    static constexpr int MaxKeys = 3;

    void OnBeforeLevelLoad() override;
    void OnBeforeLevelCompletion() override;

    Tavrin::MVVM::Runtime::PlayerPersistentDataInterface& PlayerData() { return _playerData; }

    static void Reflect(Engine::TypeBuilder<KeysObserver>& type);

protected:
    void Init() override {}

private:
    Tavrin::MVVM::Runtime::PlayerPersistentDataInterface _playerData;
};

} // namespace Game::Scripts::Runtime::Chests

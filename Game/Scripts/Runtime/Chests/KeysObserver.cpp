/*
 * Keeps the level's key count and the player's total in step with the course of a level. The level
 * count is cleared before a load; before completion it is added to the total, cleared, and the
 * total is limited.
 */
#include "Game/Scripts/Runtime/Chests/KeysObserver.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"

namespace Game::Scripts::Runtime::Chests {

void KeysObserver::Reflect(Engine::TypeBuilder<KeysObserver>& type) {
    type.Name("Game.Scripts.Runtime.Chests.KeysObserver")
        .Module("Game.Scripts.Runtime")
        .Base<GameObservers::GameObserver>()
        .Field("_playerData", &KeysObserver::_playerData);
}
ENGINE_REFLECT_MEMBER(KeysObserver);

void KeysObserver::OnBeforeLevelLoad() {
    if (_playerData.LevelKeys().HasReference()) {
        _playerData.LevelKeys().SetValue(0);
    }
}

void KeysObserver::OnBeforeLevelCompletion() {
    auto& level = _playerData.LevelKeys();
    auto& all = _playerData.AllKeys();
    if (!level.HasReference() || !all.HasReference()) {
        Engine::Log::ErrorF("KeysObserver ({0}): the keys are not bound; none are added", Owner().Name());
        return;
    }
    // Kept in a local because the property is zeroed before the log line reports it.
    const int levelKeys = level.Value();
    all.SetValue(Tavrin::Core::Runtime::NumberConversions::SaturatingAdd(all.Value(), levelKeys));
    level.SetValue(0);
    // With 2 held and 2 from the level, the total is 4 until this line brings it down to 3. A
    // negative total becomes 0.
    all.SetValue(std::clamp(all.Value(), 0, MaxKeys));
    Engine::Log::InfoF("Keys: level {0}, all {1}", levelKeys, all.Value());
}

} // namespace Game::Scripts::Runtime::Chests

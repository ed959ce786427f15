#pragma once

#include <vector>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Scripts/Runtime/Observers/GameObserver.h"

namespace Tavrin::SceneManagement::Runtime {
class WorldGraph;
}

namespace Game::Scripts::Runtime::Observers {

// Keeps copies of model values that follow their sources only outside play: from a level's load to
// its start. During play a copy keeps the value its source had when the level started.
class OutGameplayCacher : public GameObservers::GameObserver {
public:
    class Entry {
    public:
        /// The value followed.
        Tavrin::MVVM::Runtime::Property<> _original;
        /// Where the copy goes.
        Tavrin::MVVM::Runtime::Property<> _cache;
        /// When enabled, only levels of these graphs are followed.
        Tavrin::Core::Runtime::Optional<std::vector<Tavrin::SceneManagement::Runtime::WorldGraph*>>
            _worldGraphWhiteList;

        void Copy() { _cache.SetObjectValue(_original.ObjectValue()); }
    };

    void OnAfterLevelLoad() override;
    void OnLevelStarted() override { StopFollowing(); }
    void OnBeforeLevelUnload() override { StopFollowing(); }

    std::vector<Entry>& CacheEntries() { return _cacheEntries; }

    static void Reflect(Engine::TypeBuilder<OutGameplayCacher>& type);

protected:
    void Init() override {}
    // The sources outlive the cacher; a subscription left behind would write into freed entries.
    void OnDestroy() override { StopFollowing(); }

private:
    void StopFollowing();

    /// The values kept.
    std::vector<Entry> _cacheEntries;
};

} // namespace Game::Scripts::Runtime::Observers

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystem.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Pooling/AudioSourcePool.h"

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class SceneObject;
} // namespace Engine

namespace Tavrin::MVVM::Runtime {
class DataModel;
}

namespace Tavrin::Core::Runtime::Audio {

// Plays every audio event it knows through the pool of the preset's mixer group, sweeps the pools
// each frame and drives exposed mixer parameters from on/off settings. Its real start is the
// sub-systems updater's first frame; sounds raised before that are not heard.
class AudioManager : public Common::Runtime::SubSystem {
public:
    // One mixer channel switched by a flag: the exposed parameter reads range.y when on, range.x when off.
    struct Settings {
        static constexpr const char* RangeTooltip = "Default is -100, 100";

        /// A constant or a model property.
        MVVM::Runtime::ValueProvider<bool> channelEnabled;
        /// Name of an exposed mixer parameter.
        std::string parameter;
        /// x when the channel is off, y when on.
        Engine::Vector2 range{-100, 100};
    };

    static constexpr int PoolSize = AudioSourcePool::DEFAULT_MAX_SIZE;

    AudioManager();

    void Init() override {}
    void SetupRefrences(Common::Runtime::SubSystemsInitializer::IUpdater& updater) override;
    void Destory() override;

    // The source of the last played sound, for code that raised it; null when that sound found no pool.
    static Engine::AudioSource* LastAudioSource() { return s_lastAudioSource.Get(); }

    // Pools by group; null before the start or for a group without one.
    AudioSourcePool* PoolOf(Engine::AudioMixerGroup* group) const;
    Engine::SceneObject* AudioSourcesParent() const { return _audioSourcesParent.Get(); }
    const std::unordered_set<IAudioEventCanceller*>& FiredCancellers() const { return _cancellers; }

    // Authoring from code.
    Engine::AudioMixer*& Mixer() { return _mixer; }
    std::vector<Engine::AudioMixerGroup*>& Groups() { return _groups; }
    std::vector<Settings>& SettingsList() { return _settings; }
    std::vector<MVVM::Runtime::Event<AudioEventData>>& Events() { return _events; }
    std::vector<MVVM::Runtime::DataModel*>& DataModelsWithEvents() { return _dataModelsWithEvents; }

    // The updater's first-frame and per-frame work; public so a test can drive them.
    void StartWork();
    void UpdateWork();
    void ApplySettings();

    static void Reflect(Engine::TypeBuilder<AudioManager>& type);

private:
    void CreatePools();
    void Subscribe(MVVM::Runtime::DataModelEvent<AudioEventData>& audioEvent);
    void Play(const AudioEventData& audioData);
    void ApplySetting(const Settings& setting);

    /// The mixer whose exposed parameters the settings drive.
    Engine::AudioMixer* _mixer = nullptr;
    /// One pool per entry.
    std::vector<Engine::AudioMixerGroup*> _groups;
    /// Mixer channels switched by flags.
    std::vector<Settings> _settings;
    /// Audio events played, by reference.
    std::vector<MVVM::Runtime::Event<AudioEventData>> _events;
    /// Models all of whose audio events are played.
    std::vector<MVVM::Runtime::DataModel*> _dataModelsWithEvents;

    Engine::Ref<Engine::SceneObject> _audioSourcesParent;
    std::unordered_map<Engine::AudioMixerGroup*, std::unique_ptr<AudioSourcePool>> _audioSourcesPools;
    // The pools in the order of _groups, the order they are swept in.
    std::vector<AudioSourcePool*> _poolsInOrder;
    std::unordered_set<IAudioEventCanceller*> _cancellers;
    // What the start subscribed to, so shutdown removes exactly that.
    std::vector<Engine::Ref<MVVM::Runtime::DataModelEvent<AudioEventData>>> _playedEvents;
    std::vector<Engine::Ref<MVVM::Runtime::DataModelProperty<void>>> _settingProperties;
    inline static Engine::Ref<Engine::AudioSource> s_lastAudioSource;
};

} // namespace Tavrin::Core::Runtime::Audio

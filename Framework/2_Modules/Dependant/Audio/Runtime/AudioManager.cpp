/*
 * Connects audio events to pools of sources. The updater's start event builds a pool for each
 * mixer group, subscribes to the events found in the listed models and references, and writes the
 * mixer parameters. From then on a raised event takes a source from its group's pool and plays on
 * it, while each update sweeps the pools to take back finished and cancelled sources. Subscribing
 * also fills the lists that shutdown walks to unsubscribe.
 */
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioManager.h"

#include <fmt/format.h>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"

namespace Tavrin::Core::Runtime::Audio {

ENGINE_REFLECT(AudioManager::Settings) {
    type.Name("Tavrin.Core.Runtime.Audio.AudioManager.Settings")
        .Module("Tavrin.Core.Runtime")
        .Field("channelEnabled", &AudioManager::Settings::channelEnabled)
        .Field("parameter", &AudioManager::Settings::parameter)
        .Field("range", &AudioManager::Settings::range);
}

void AudioManager::Reflect(Engine::TypeBuilder<AudioManager>& type) {
    type.Name("Tavrin.Core.Runtime.Audio.AudioManager")
        .Module("Tavrin.Core.Runtime")
        .Base<Common::Runtime::SubSystem>()
        .Field("_mixer", &AudioManager::_mixer)
        .Field("_groups", &AudioManager::_groups)
        .Field("_settings", &AudioManager::_settings)
        .Field("_events", &AudioManager::_events)
        .Field("_dataModelsWithEvents", &AudioManager::_dataModelsWithEvents);
}
ENGINE_REFLECT_MEMBER(AudioManager);

AudioManager::AudioManager() {
    // A constant, so the placeholder entry applies without a bound property.
    Settings placeholder;
    placeholder.channelEnabled = MVVM::Runtime::ValueProvider<bool>(true);
    placeholder.parameter = "empty";
    placeholder.range = {-80, 0};
    _settings.push_back(std::move(placeholder));
}

void AudioManager::SetupRefrences(Common::Runtime::SubSystemsInitializer::IUpdater& updater) {
    updater.OnStartEvent().Subscribe(this, [this] { StartWork(); });
    updater.OnUpdateEvent().Subscribe(this, [this] { UpdateWork(); });
}

// The pools are built first because a subscribed event may be raised at once and needs one. It
// also means that an error in the group list ends the start before any event is subscribed.
void AudioManager::StartWork() {
    CreatePools();
    _cancellers.clear();

    for (MVVM::Runtime::DataModel* model : _dataModelsWithEvents) {
        if (!model) {
            continue;
        }
        for (const auto& member : model->Members()) {
            // Members of other types fail the cast and are passed over without an error, since a
            // model may hold much besides sounds.
            if (auto* audioEvent = dynamic_cast<AudioEvent*>(member.Get())) {
                Subscribe(*audioEvent);
            }
        }
    }
    for (auto& reference : _events) {
        // Wider than the cast above: a reference may point to any event that carries
        // AudioEventData, not just an AudioEvent.
        auto* member = dynamic_cast<MVVM::Runtime::DataModelEvent<AudioEventData>*>(reference.Member());
        if (!member) {
            reference.GenericInvoked(); // the reference's own error for an unbound or mistyped one
            continue;
        }
        Subscribe(*member);
    }

    for (Settings& setting : _settings) {
        // A constant flag has no change event to listen to; the ApplySettings call below still
        // applies it.
        if (setting.channelEnabled.InPropertyMode() &&
            setting.channelEnabled.TypedProperty().HasReference()) {
            MVVM::Runtime::DataModelProperty<void>* property =
                setting.channelEnabled.TypedProperty().Member();
            // A change of any one flag writes all the settings again, so the handler need not know
            // which flag it was.
            property->VoidValueChanged().Subscribe(this, [this] { ApplySettings(); });
            _settingProperties.emplace_back(property);
        }
    }
    ApplySettings();
}

// Throws on a null group and on one listed twice, as the group is the key of its pool.
void AudioManager::CreatePools() {
    Engine::SceneObject* parent = Engine::SceneObject::Create("audio");
    parent->KeepAcrossLoads();
    _audioSourcesParent.Reset(parent);
    _audioSourcesPools.clear();
    _poolsInOrder.clear();
    for (Engine::AudioMixerGroup* group : _groups) {
        if (!group) {
            throw Engine::ArgumentNullError("key");
        }
        if (_audioSourcesPools.contains(group)) {
            throw Engine::DuplicateKeyError(
                fmt::format("An item with the same key has already been added. Key: {0}", group->ToString()));
        }
        Engine::SceneObject* child = Engine::SceneObject::Create(group->Name() + "_pool", parent);
        auto pool = std::make_unique<AudioSourcePool>(child, group, PoolSize);
        // The raw pointer is taken before the move below empties the unique_ptr. The map owns the
        // pool, and the pool's address stays the same when the map grows, so the two containers
        // must be cleared together.
        _poolsInOrder.push_back(pool.get());
        _audioSourcesPools.emplace(group, std::move(pool));
    }
}

void AudioManager::Subscribe(MVVM::Runtime::DataModelEvent<AudioEventData>& audioEvent) {
    // Passing this as the subscriber is what lets Destory remove the handler with
    // Unsubscribe(this).
    audioEvent.GenericInvoked().Subscribe(this, [this](const AudioEventData& data) { Play(data); });
    _playedEvents.emplace_back(&audioEvent);
}

void AudioManager::UpdateWork() {
    // The set is refilled by each sweep, so FiredCancellers shows what the latest one found.
    AudioSourcePool::FreeUpPools(_poolsInOrder, _cancellers);
}

AudioSourcePool* AudioManager::PoolOf(Engine::AudioMixerGroup* group) const {
    auto it = _audioSourcesPools.find(group);
    return it == _audioSourcesPools.end() ? nullptr : it->second.get();
}

void AudioManager::Play(const AudioEventData& audioData) {
    // A preset without a group also ends up here with null, because no pool is ever stored under a
    // null key.
    AudioSourcePool* pool = PoolOf(audioData.MixerGroup());
    if (!pool) {
        // A sound that cannot play must not break the code that raised it.
        Engine::AudioMixerGroup* group = audioData.MixerGroup();
        Engine::Log::Error(fmt::format("{0} {1} not assigned in {2}",
                                       Engine::TypeOf<Engine::AudioMixerGroup>().Name(),
                                       group ? group->ToString() : std::string(), Name()));
        // Cleared so that the code which raised this sound does not get the source of an earlier
        // one.
        s_lastAudioSource.Reset();
        return;
    }
    // Get must come before the preset's Play: it may copy a whole set of source settings, and the
    // preset's clip, volume and pitch have to be written over them.
    AudioSourcePool::Event entry = pool->Get(audioData.Cancellers, audioData.IngnoreFirstCancellation,
                                             audioData.OverrideSourceSettings());
    if (Engine::AudioSource* source = entry.source.Get()) {
        audioData.Play(*source);
    }
    s_lastAudioSource = entry.source;
}

void AudioManager::ApplySetting(const Settings& setting) {
    if (!_mixer) {
        return;
    }
    // With the range {-80, 0} an enabled channel gets 0 and a disabled one -80.
    _mixer->SetFloat(setting.parameter, setting.channelEnabled.Value() ? setting.range.y : setting.range.x);
}

void AudioManager::ApplySettings() {
    for (const Settings& setting : _settings) {
        ApplySetting(setting);
    }
}

// Events and properties may be destroyed before the manager, so each Ref is checked first. Both
// lists are emptied, which makes a second call do nothing.
void AudioManager::Destory() {
    for (auto& audioEvent : _playedEvents) {
        if (auto* e = audioEvent.Get()) {
            e->GenericInvoked().Unsubscribe(this);
        }
    }
    _playedEvents.clear();
    for (auto& property : _settingProperties) {
        if (auto* p = property.Get()) {
            p->VoidValueChanged().Unsubscribe(this);
        }
    }
    _settingProperties.clear();
}

} // namespace Tavrin::Core::Runtime::Audio

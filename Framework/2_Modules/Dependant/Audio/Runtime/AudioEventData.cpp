/*
 * Turns a preset of ranges and choices into one concrete play. The random getters draw at the
 * moment they are read and store nothing, so Play reads each of them once and writes the results
 * to the source before starting it. The override source is not applied here; it is only handed out
 * for the caller to use.
 */
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/CollectionExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/VectorExt.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/AudioCancellerObject.h"

namespace Tavrin::Core::Runtime::Audio {

// A static member, so that it can name the private fields.
void AudioEventData::Reflect(Engine::TypeBuilder<AudioEventData>& type) {
    type.Name("Tavrin.Core.Runtime.Audio.AudioEventData")
        .Module("Tavrin.Core.Runtime")
        .Field("_clips", &AudioEventData::_clips)
        .Field("_volume", &AudioEventData::_volume)
        .Field("_pitch", &AudioEventData::_pitch)
        .Field("_mixerGroup", &AudioEventData::_mixerGroup)
        .Field("_overrideSourceSettings", &AudioEventData::_overrideSourceSettings)
        .Field("_cancellers", &AudioEventData::_cancellers)
        .Field("IngnoreFirstCancellation", &AudioEventData::IngnoreFirstCancellation);
}
ENGINE_REFLECT_MEMBER(AudioEventData);

Engine::AudioClip* AudioEventData::Clip() const {
    return CollectionExt::GetRandom(_clips);
}

// With a range of {0.8, 1.2} two calls can give two different values; a caller that needs the same
// one twice must keep it.
float AudioEventData::Volume() const {
    return VectorExt::GetRandom(_volume);
}

float AudioEventData::Pitch() const {
    return VectorExt::GetRandom(_pitch);
}

// Null also comes back when the override is on but its source is unset or destroyed. The pool
// takes null to mean "no override".
Engine::AudioSource* AudioEventData::OverrideSourceSettings() const {
    return _overrideSourceSettings.Enabled ? _overrideSourceSettings.Value.Get() : nullptr;
}

// With enabled false the source is still stored, but OverrideSourceSettings gives null.
void AudioEventData::SetOverrideSourceSettings(Engine::AudioSource* source, bool enabled) {
    _overrideSourceSettings.Enabled = enabled;
    _overrideSourceSettings.Value.Reset(source);
}

void AudioEventData::Play(Engine::AudioSource& source) const {
    // Leaves early so that a preset without clips changes nothing on the source, not even its
    // volume.
    if (!HasClips()) {
        return;
    }
    source.SetClip(Clip());
    // Volume and pitch are overwritten here, so the preset's ranges win over values copied earlier
    // from an override source.
    source.SetVolume(Volume());
    source.SetPitch(Pitch());
    source.Play();
}

} // namespace Tavrin::Core::Runtime::Audio

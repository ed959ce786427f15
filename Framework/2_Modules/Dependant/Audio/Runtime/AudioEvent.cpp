/*
 * Raises a sound by first writing the details of this play into the stored preset and then sending
 * that preset as the event's payload. The shorter overloads all end in the one that takes both the
 * flag and the cancellers.
 */
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"

#include "Framework/2_Modules/0_MVVM/Runtime/Members/CustomMemberDisplayName.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/AudioCancellerObject.h"

namespace Tavrin::Core::Runtime::Audio {

void AudioEvent::Reflect(Engine::TypeBuilder<AudioEvent>& type) {
    // The base is a template instance, so it is reflected here before Base names it.
    MVVM::Runtime::ReflectGenericBaseOnce<MVVM::Runtime::DataModelEventPreset<AudioEventData>>();
    type.Name("Tavrin.Core.Runtime.Audio.AudioEvent")
        .Module("Tavrin.Core.Runtime")
        .Base<MVVM::Runtime::DataModelEventPreset<AudioEventData>>();
}
ENGINE_REFLECT_MEMBER(AudioEvent);
TV_MVVM_MEMBER_DISPLAY_NAME(AudioEvent, "AudioEvent");

void AudioEvent::Invoke() {
    Invoke(false);
}

void AudioEvent::Invoke(std::span<IAudioEventCanceller* const> cancellers) {
    Invoke(false, cancellers);
}

// The list is rewritten on each call, so cancellers given for one play do not carry over: after
// Invoke({a}), a plain Invoke() is back to the preset's own. An empty span therefore cannot mean
// "no cancellers" when the preset has some.
void AudioEvent::Invoke(bool ignoreFirstCancellation, std::span<IAudioEventCanceller* const> cancellers) {
    if (!cancellers.empty()) {
        Preset.Cancellers.assign(cancellers.begin(), cancellers.end());
    } else {
        Preset.Cancellers.assign(Preset.OwnCancellers().begin(), Preset.OwnCancellers().end());
    }
    Preset.IngnoreFirstCancellation = ignoreFirstCancellation;
    // Listeners read the flag and the cancellers from the preset, so both must be set before this
    // call.
    DataModelEvent<AudioEventData>::Invoke(Preset);
}

} // namespace Tavrin::Core::Runtime::Audio

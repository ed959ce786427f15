/*
 * Registers the canceller asset with its asset base and its canceller interface; the cancelled
 * flag is not listed as a field, which keeps it out of the reflected data.
 */
#include "Framework/2_Modules/Dependant/Audio/Runtime/Cancellers/AudioCancellerObject.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Core::Runtime::Audio {

void AudioCancellerObject::Reflect(Engine::TypeBuilder<AudioCancellerObject>& type) {
    type.Name("Tavrin.Core.Runtime.Audio.AudioCancellerObject")
        .Module("Tavrin.Core.Runtime")
        .Base<Engine::Asset>()
        .Implements<IAudioEventCanceller>();
}
ENGINE_REFLECT_MEMBER(AudioCancellerObject);

} // namespace Tavrin::Core::Runtime::Audio

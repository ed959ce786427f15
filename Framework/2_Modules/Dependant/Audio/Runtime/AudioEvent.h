#pragma once

#include <initializer_list>
#include <span>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelEvent.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"

namespace Tavrin::MVVM::Runtime {
TV_MVVM_MEMBER_TYPE_LABEL(Core::Runtime::Audio::AudioEventData, "AudioEventData");
}

namespace Tavrin::Core::Runtime::Audio {

// A sound: a data-model event whose stored payload is its preset. Raising it is how game code plays
// it; the audio manager listens.
class AudioEvent final : public MVVM::Runtime::DataModelEventPreset<AudioEventData> {
public:
    static constexpr const char* EditorName = "AudioEvent";

    using MVVM::Runtime::DataModelEventPreset<AudioEventData>::Invoke;

    // With the preset's own cancellers, not ignoring the first cancellation.
    void Invoke() override;
    void Invoke(std::span<IAudioEventCanceller* const> cancellers);
    void Invoke(std::initializer_list<IAudioEventCanceller*> cancellers) {
        Invoke(std::span<IAudioEventCanceller* const>(cancellers.begin(), cancellers.size()));
    }
    // Cancellers given here replace the preset's own for this play; none given keeps the own ones.
    void Invoke(bool ignoreFirstCancellation, std::span<IAudioEventCanceller* const> cancellers = {});

    void Play(Engine::AudioSource& source) const { Preset.Play(source); }
    void SetClips(std::span<Engine::AudioClip* const> clips) { Preset.SetClips(clips); }

    static void Reflect(Engine::TypeBuilder<AudioEvent>& type);
};

} // namespace Tavrin::Core::Runtime::Audio

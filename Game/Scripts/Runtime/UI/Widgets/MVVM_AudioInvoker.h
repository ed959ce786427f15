#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::UI {

// Raises an audio event now or at the end of the frame; a disable drops the raises still waiting.
class MVVM_AudioInvoker : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<MVVM_AudioInvoker>& type);

    void PlayAudio() { _audio.Invoke(); }
    void PlayAudioWithDelay();

    Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>& Audio() { return _audio; }

private:
    Engine::Routine PlayAtFrameEnd();

    Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData> _audio;
};

} // namespace Game::Scripts::Runtime::UI

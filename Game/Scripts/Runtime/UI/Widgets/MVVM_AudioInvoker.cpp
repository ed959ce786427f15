/*
 * Puts off an audio event to the end of the frame by means of a routine that waits and then calls
 * the same PlayAudio as the immediate path.
 */
#include "Game/Scripts/Runtime/UI/Widgets/MVVM_AudioInvoker.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::UI {

void MVVM_AudioInvoker::Reflect(Engine::TypeBuilder<MVVM_AudioInvoker>& type) {
    type.Name("Game.Scripts.Runtime.UI.MVVM_AudioInvoker")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_audio", &MVVM_AudioInvoker::_audio);
}
ENGINE_REFLECT_MEMBER(MVVM_AudioInvoker);

void MVVM_AudioInvoker::PlayAudioWithDelay() {
    // A request made while inactive is dropped, not kept for later.
    if (IsActiveAndEnabled()) {
        StartRoutine(PlayAtFrameEnd());
    }
}

Engine::Routine MVVM_AudioInvoker::PlayAtFrameEnd() {
    co_await Engine::Wait::EndOfFrame();
    PlayAudio();
}

} // namespace Game::Scripts::Runtime::UI

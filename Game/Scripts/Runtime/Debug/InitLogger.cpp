/*
 * Registers the component for reflection in the Game.Scripts.Tests module and writes one fixed
 * info line from the shared debug texts when it is created.
 */
#include "Game/Scripts/Runtime/Debug/InitLogger.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Debug/DebugTexts.h"

namespace Game::Scripts::Tests {

void InitLogger::Reflect(Engine::TypeBuilder<InitLogger>& type) {
    type.Name("Game.Scripts.Tests.InitLogger").Module("Game.Scripts.Tests").Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(InitLogger);

void InitLogger::OnCreate() {
    Engine::Log::Info(Runtime::DebugTexts::InitLoggerText);
}

} // namespace Game::Scripts::Tests

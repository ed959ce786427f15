/*
 * Registers the fields that describe a rope end's look with the engine's reflection.
 */
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime {

void ConnectionConfig::Reflect(Engine::TypeBuilder<ConnectionConfig>& type) {
    // The override flag is registered beside the depth because the depth alone can't show whether
    // it counts: the two-argument constructor stores -1 with the flag off.
    type.Name("Game.Scripts.Runtime.ConnectionConfig")
        .Module("Game")
        .Field("ShowAnchorPoint", &ConnectionConfig::ShowAnchorPoint)
        .Field("Width", &ConnectionConfig::Width)
        .Field("OverrideConnectionDepth", &ConnectionConfig::OverrideConnectionDepth)
        .Field("ConnectionDepth", &ConnectionConfig::ConnectionDepth);
}
ENGINE_REFLECT_MEMBER(ConnectionConfig);

} // namespace Game::Scripts::Runtime

/*
 * Describes the bone name list to the reflection system as an engine asset, so the private _bones
 * vector can be reached by field name.
 */
#include "Game/Scripts/Runtime/Characters/HumanoidRigTransfer/RigTransferData.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::HumanoidRigTransfer {

void RigTransferData::Reflect(Engine::TypeBuilder<RigTransferData>& type) {
    type.Name("Game.Scripts.Runtime.HumanoidRigTransfer.RigTransferData")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Asset>()
        .Field("_bones", &RigTransferData::_bones);
}
ENGINE_REFLECT_MEMBER(RigTransferData);

} // namespace Game::Scripts::Runtime::HumanoidRigTransfer

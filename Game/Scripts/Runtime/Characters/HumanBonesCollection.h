#pragma once

#include "Engine/Animation/HumanBone.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelCollectionProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/MemberReflection.h"

namespace Tavrin::MVVM::Runtime {
TV_MVVM_MEMBER_TYPE_LABEL(Engine::HumanBone, "HumanBodyBones");
}

namespace Game::Scripts::Runtime {

// A list of humanoid bones held in a data model.
class HumanBonesCollection final
    : public Tavrin::MVVM::Runtime::DataModelCollectionProperty<Engine::HumanBone> {};

} // namespace Game::Scripts::Runtime

/*
 * Registers the bone list type, together with its collection base, for MVVM reflection under a
 * fixed type name.
 */
#include "Game/Scripts/Runtime/Characters/HumanBonesCollection.h"

namespace Game::Scripts::Runtime {

TV_MVVM_REFLECT_MEMBER_CLASS(HumanBonesCollection,
                             Tavrin::MVVM::Runtime::DataModelCollectionProperty<Engine::HumanBone>,
                             "Game.Scripts.Runtime.HumanBonesCollection")

} // namespace Game::Scripts::Runtime

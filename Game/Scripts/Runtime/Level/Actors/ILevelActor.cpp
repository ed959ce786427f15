/*
 * Emits the actor interface's virtual destructor in one translation unit.
 */
#include "Game/Scripts/Runtime/Level/Actors/ILevelActor.h"

namespace Game::Scripts::Runtime::Level {

ILevelActor::~ILevelActor() = default;

} // namespace Game::Scripts::Runtime::Level

#pragma once

namespace Game::Scripts::Runtime::Characters {

// Melee combat of a character. Its animation-event receiver is shared with the kinematic ragdoll
// and the glider enemy (CharacterCombatReciever.h).
class CharacterCombat {
public:
    class Reciever;
};

} // namespace Game::Scripts::Runtime::Characters

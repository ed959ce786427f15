/*
 * Supplies one shared dealer, built on the first call to Instance; its team is looked up on each
 * call because Team::Default may make a new one.
 */
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"

#include "Game/Scripts/Runtime/Damage/Team.h"

namespace Game::Scripts::Runtime {

DefaultDamageDealer& DefaultDamageDealer::Instance() {
    static DefaultDamageDealer shared;
    return shared;
}

Team* DefaultDamageDealer::GetTeam() const {
    return Team::Default();
}

} // namespace Game::Scripts::Runtime

/*
 * Gathers the enabled gun holders under a scene object into a map keyed by bone. CollectHolders
 * works in two passes: the hierarchy visit fills the static s_found, then that list becomes the
 * map. As the list is shared, calls must not overlap.
 */
#include "Game/Scripts/Runtime/Characters/Player/GunHolder.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Characters {

std::vector<GunHolder*> GunHolder::s_found;

void GunHolder::Reflect(Engine::TypeBuilder<GunHolder>& type) {
    type.Name("Game.Scripts.Runtime.Characters.GunHolder")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_bone", &GunHolder::_bone);
}
ENGINE_REFLECT_MEMBER(GunHolder);

GunHolder::Map GunHolder::CollectHolders(const Engine::SceneObject& root) {
    s_found.clear();
    root.VisitHierarchy(
        [](Engine::SceneObject* object) {
            for (GunHolder* holder : object->GetComponents<GunHolder>()) {
                if (holder->Enabled()) {
                    s_found.push_back(holder);
                }
            }
        },
        false);
    Map holders;
    for (GunHolder* holder : s_found) {
        // emplace leaves an existing entry alone, so a second RightHand holder is logged and the
        // first stays in the map.
        if (!holders.emplace(holder->_bone, holder).second) {
            Engine::Log::Error(fmt::format("Gun holder for bone {0} is already registered, {1} is ignored",
                                           Engine::HumanBoneName(holder->_bone), holder->ToString()));
        }
    }
    // Clearing keeps the capacity for the next call and leaves no pointers to holders that may be
    // destroyed later.
    s_found.clear();
    return holders;
}

} // namespace Game::Scripts::Runtime::Characters

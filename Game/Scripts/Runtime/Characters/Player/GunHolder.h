#pragma once

#include <unordered_map>
#include <vector>

#include "Engine/Animation/HumanBone.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Runtime::Characters {

// A point on a bone of the hands where weapon parts held at that bone are placed.
class GunHolder : public Engine::Component {
public:
    using Map = std::unordered_map<Engine::HumanBone, GunHolder*>;

    Engine::HumanBone Bone() const { return _bone; }
    void SetBone(Engine::HumanBone bone) { _bone = bone; }
    operator Engine::Transform&() const { return GetTransform(); }

    // Every active holder in root and below, in hierarchy order; the first holder of a bone wins and
    // each further one is logged as an error.
    static Map CollectHolders(const Engine::SceneObject& root);

    static void Reflect(Engine::TypeBuilder<GunHolder>& type);

private:
    /// The bone this holder sits on.
    Engine::HumanBone _bone = Engine::HumanBone::RightHand;

    // Shared by every collection; a collection is made once per spawned hands, not per frame.
    static std::vector<GunHolder*> s_found;
};

} // namespace Game::Scripts::Runtime::Characters

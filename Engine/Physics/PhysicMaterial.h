#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Physics/PhysicsTypes.h"

namespace Engine {

// Surface values of a collider. Bullet has a single friction coefficient: contacts use the
// dynamic friction.
class PhysicMaterial : public Asset {
public:
    /// Friction while sliding, 0..1 and above.
    float dynamicFriction = 0.6f;
    /// Friction at rest (kept for content; contacts use the dynamic value).
    float staticFriction = 0.6f;
    /// Restitution, 0 (no bounce) .. 1.
    float bounciness = 0;
    /// How two frictions combine.
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    /// How two bouncinesses combine.
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float Combine(float a, float b, PhysicMaterialCombine ma, PhysicMaterialCombine mb);
};

} // namespace Engine

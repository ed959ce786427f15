#pragma once

// What the autoplay sees of the play scene: where an object shows on the screen through the main
// camera, and whether a finger lifted there would land on it (the first collider under the finger
// belongs to it). Nothing here changes the scene.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Autoplay {

/// The layer of the player's own body, which a shot passes through.
constexpr int PlayerLayer = 9;
/// The aiming cast of the player's gun (unit: meters).
constexpr float AimRadius = 0.1f;
constexpr float AimLength = 30.0f;

inline Engine::LayerMask AimMask() {
    return Engine::LayerMask(~(1u << PlayerLayer));
}

// The screen point of a world point, when it lies in front of the camera and on the screen.
inline std::optional<Engine::Vector2> ToScreen(const Engine::Camera& camera, Engine::Vector3 world) {
    const Engine::Vector3 s = camera.WorldToScreenPoint(world);
    const Engine::Vector2Int size = Engine::Platform::ScreenSize();
    const float margin = 4;
    if (!(s.z > camera.NearClip()) || s.x < margin || s.y < margin || s.x > size.x - margin ||
        s.y > size.y - margin) {
        return std::nullopt;
    }
    return Engine::Vector2(s.x, s.y);
}

// What a finger lifted at the screen point would hit, as the gun's cast finds it.
inline bool HitUnder(const Engine::Camera& camera, Engine::Vector2 screen, Engine::RaycastHit& hit) {
    const Engine::Ray ray = camera.ScreenPointToRay({screen, 0});
    return Engine::Physics::SphereCast(ray.origin, AimRadius, ray.direction, &hit, AimLength, AimMask(),
                                       Engine::QueryTriggerInteraction::Ignore);
}

inline bool Below(const Engine::SceneObject* object, const Engine::SceneObject* root) {
    for (; object; object = object->Parent()) {
        if (object == root) {
            return true;
        }
    }
    return false;
}

// A screen point at which a shot lands on the object: the centres of its solid colliders, nearest
// to the preferred names first.
inline std::optional<Engine::Vector2> AimAt(const Engine::Camera& camera, const Engine::SceneObject& root,
                                            const std::vector<std::string>& preferred = {}) {
    std::vector<Engine::Collider*> colliders = root.GetComponentsInChildren<Engine::Collider>();
    std::vector<Engine::Collider*> ordered;
    for (const std::string& name : preferred) {
        for (Engine::Collider* c : colliders) {
            if (c->Owner().Name() == name) {
                ordered.push_back(c);
            }
        }
    }
    if (ordered.empty()) {
        ordered = colliders;
    }
    for (Engine::Collider* collider : ordered) {
        if (collider->IsTrigger() || !collider->IsActiveAndEnabled()) {
            continue;
        }
        // The centre first, then towards the top and the sides: a part may sink into the floor.
        const Engine::Bounds bounds = collider->GetBounds();
        const Engine::Vector3 e = bounds.extents * 0.6f;
        for (const Engine::Vector3 offset : {Engine::Vector3(0), Engine::Vector3(0, e.y, 0),
                                             Engine::Vector3(e.x, e.y, 0), Engine::Vector3(-e.x, e.y, 0)}) {
            const std::optional<Engine::Vector2> screen = ToScreen(camera, bounds.center + offset);
            Engine::RaycastHit hit;
            if (!screen || !HitUnder(camera, *screen, hit) || !hit.collider ||
                !Below(&hit.collider->Owner(), &root)) {
                continue;
            }
            // With names preferred, only those parts will do (a body, not the capsule it walks in).
            const std::string& name = hit.collider->Owner().Name();
            if (preferred.empty() || std::find(preferred.begin(), preferred.end(), name) != preferred.end()) {
                return screen;
            }
        }
    }
    return std::nullopt;
}

// A screen point at which a shot lands on the given spot of the scenery (within a tolerance).
inline std::optional<Engine::Vector2> AimAtPoint(const Engine::Camera& camera, Engine::Vector3 world,
                                                 float tolerance = 0.5f) {
    const std::optional<Engine::Vector2> screen = ToScreen(camera, world);
    Engine::RaycastHit hit;
    if (screen && HitUnder(camera, *screen, hit) && glm::length(hit.point - world) <= tolerance) {
        return screen;
    }
    return std::nullopt;
}

// The object's path below the scene root, for logs ("Section1/Enemy0/Hips").
inline std::string PathOf(const Engine::SceneObject* object, int depth = 4) {
    std::string path;
    for (int i = 0; object && i < depth; object = object->Parent(), ++i) {
        path = path.empty() ? object->Name() : object->Name() + "/" + path;
    }
    return path;
}

} // namespace Autoplay

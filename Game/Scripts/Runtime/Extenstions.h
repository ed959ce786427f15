#pragma once

#include "Engine/Core/Math.h"
#include "Sdk/Haptics/Haptics.h"

namespace Engine {
class Transform;
}

namespace Game::Scripts::Runtime {

class StaticRopeMesh;
namespace Weapons {
struct ConnectedPoint;
}

// Small game-wide helpers: haptic presets and the static rope meshes props place at tied ends.
class Extenstions {
public:
    static void Play(Sdk::Haptics::HapticPreset preset);

    // Clones mesh at position and rotation under parent when the rope's skin spawns static meshes;
    // false (instance null) otherwise.
    static bool TrySpawn(const StaticRopeMesh* mesh, const Weapons::ConnectedPoint& point,
                         Engine::Quaternion worldRot, Engine::Vector3 position, Engine::Transform* parent,
                         StaticRopeMesh*& instance);
    // At the tied point, under the end's anchor.
    static bool TrySpawn(const StaticRopeMesh* mesh, const Weapons::ConnectedPoint& point,
                         Engine::Quaternion worldRot, StaticRopeMesh*& instance);
    // At parent's position, turned at random, under parent.
    static bool TrySpawn(const StaticRopeMesh* mesh, const Weapons::ConnectedPoint& point,
                         Engine::Transform* parent, StaticRopeMesh*& instance);
    // As above, under the end's anchor.
    static bool TrySpawn(const StaticRopeMesh* mesh, const Weapons::ConnectedPoint& point,
                         StaticRopeMesh*& instance);
};

} // namespace Game::Scripts::Runtime

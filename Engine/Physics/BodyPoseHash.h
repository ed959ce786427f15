#pragma once

#include <cstddef>

#include "Engine/Core/Fnv1a.h"

namespace Engine {

class Runtime;

// Adds the position and rotation of every rigid body in the loaded scenes to the hash, in scene
// order (the objects kept across loads last), then in hierarchy order (depth first), never in
// address order: the same run gives the same hash. Returns the number of bodies hashed.
std::size_t HashBodyPoses(Runtime& runtime, Fnv1a& hash);

} // namespace Engine

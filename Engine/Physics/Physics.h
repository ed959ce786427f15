#pragma once

// Everything of the engine's physics.
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Physics/Colliders/PhysicsMesh.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Physics/PhysicMaterial.h"
#include "Engine/Physics/PhysicsCallbacks.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Physics/PhysicsWorld.h"

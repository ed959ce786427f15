#pragma once

#include "Engine/Core/Object.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"

namespace Engine {
class SpringJoint;
}

namespace Game::Scripts::Runtime {
class Rope;
class RopeSegment;
} // namespace Game::Scripts::Runtime

namespace Game::Scripts::Runtime::Weapons {

class AnchorPoint;

// One tied end: the point it was made from, the anchor made there, the spring joint and segment that
// hold the rope to the anchor, and the rope. The objects are held weakly.
struct ConnectedPoint {
    ConnectionPoint OriginalPoint;
    Engine::Ref<AnchorPoint> ConnectedAnchor;
    Engine::Ref<Engine::SpringJoint> ConnectedJoint;
    Engine::Ref<RopeSegment> ConnectedSegment;
    Engine::Ref<Runtime::Rope> Rope;

    ConnectedPoint() = default;
    ConnectedPoint(ConnectionPoint originalPoint, AnchorPoint* connectedAnchor,
                   Engine::SpringJoint* connectedJoint, RopeSegment* connectedSegment, Runtime::Rope* rope);
};

} // namespace Game::Scripts::Runtime::Weapons

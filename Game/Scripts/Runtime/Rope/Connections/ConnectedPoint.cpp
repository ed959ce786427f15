/*
 * Builds the record of one tied end, moving the connection point in and wrapping the raw object
 * pointers in weak references.
 */
#include "Game/Scripts/Runtime/Rope/Connections/ConnectedPoint.h"

#include "Engine/Physics/Joints/Joint.h"
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/RopeSegment.h"

namespace Game::Scripts::Runtime::Weapons {

// The last parameter is spelled Runtime::Rope because inside the struct the plain name Rope means
// the member.
ConnectedPoint::ConnectedPoint(ConnectionPoint originalPoint, AnchorPoint* connectedAnchor,
                               Engine::SpringJoint* connectedJoint, RopeSegment* connectedSegment,
                               Runtime::Rope* rope)
    : OriginalPoint(std::move(originalPoint)), ConnectedAnchor(connectedAnchor),
      ConnectedJoint(connectedJoint), ConnectedSegment(connectedSegment), Rope(rope) {}

} // namespace Game::Scripts::Runtime::Weapons

/*
 * Builds the segment chain, ties it between two anchors, and turns its physics state into what is
 * drawn. Each physics step chooses the forces, applies them and copies the body positions into
 * m_renderPositions; the frame update then reads that array to turn the anchor models and shape
 * the lattice. OnCreate has to run before either, since it sizes the array they index. A
 * connection lives in m_connection from MakeConnection until DestroyConnection, and the steps that
 * need anchors are skipped while it is empty.
 */
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Physics/Joints/Joint.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/TemplateCopy.h"
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"
#include "Game/Scripts/Runtime/Rope/Components/CustomRopeBehaviour.h"
#include "Game/Scripts/Runtime/Rope/Components/RopeSegment.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"
#include "Game/Scripts/Runtime/Rope/ThreeDRopeUtility.h"
#include "Sdk/Lattice/Lattice.h"

namespace Game::Scripts::Runtime {

using Engine::Vector3;
using Weapons::AnchorPoint;
using Weapons::ConnectedPoint;
using Weapons::ConnectionPoint;

namespace {
constexpr const char* SegmentNamePrefix = "Segment_";
// Compared with a squared length, so directions of 0.1 units or shorter count as having no
// direction and get the identity rotation.
constexpr float DirectionEpsilonSq = 0.01f;

// Prefers the rigid body's position to the transform's, so that the end segments and the drawn
// ends are placed from the same physics pose. The transform serves only an anchor without a body.
Vector3 AnchorBodyPosition(const AnchorPoint* anchor) {
    if (Engine::Rigidbody* body = anchor->Rigidbody()) {
        return body->Position();
    }
    return anchor->GetTransform().Position();
}
} // namespace

void Rope::Reflect(Engine::TypeBuilder<Rope>& type) {
    // The quoted names are independent of the C++ identifiers: renaming a member does not rename
    // its registered field. The m_ members are runtime state and are not registered.
    type.Name("Game.Scripts.Runtime.Rope")
        .Module("Game")
        .Base<Tavrin::Pooling::Runtime::PoolElementBehaviour>()
        .Field("_ropeDeformer", &Rope::_ropeDeformer)
        .Field("_startSegment", &Rope::_startSegment)
        .Field("_ropeModel", &Rope::_ropeModel)
        .Field("_segmentPrefab", &Rope::_segmentPrefab)
        .Field("_3dWidthMutliplier", &Rope::_3dWidthMutliplier)
        .Field("_startLength", &Rope::_startLength)
        .Field("_distanceBetweenSegments", &Rope::_distanceBetweenSegments)
        .Field("_endPointsDefaultDepth", &Rope::_endPointsDefaultDepth)
        .Field("_widthAtCenter", &Rope::_widthAtCenter)
        .Field("_attractionConfig", &Rope::_attractionConfig)
        .Field("_noAttractionConfig", &Rope::_noAttractionConfig)
        .Field("_useContiniousAttraction", &Rope::_useContiniousAttraction)
        .Field("_continiousAttractionLerpSpeed", &Rope::_continiousAttractionLerpSpeed)
        .Field("_continiousAttractionCurve", &Rope::_continiousAttractionCurve)
        .Field("_defaultSkin", &Rope::_defaultSkin);
}
ENGINE_REFLECT_MEMBER(Rope);

// --- Point ---------------------------------------------------------------------------------------

std::size_t Rope::Point::Index(bool next) const {
    // The array holds Length + 3 entries. With Length 10, n is 13: end A uses 0 and its neighbour
    // 1, end B uses 12 and its neighbour 11. With Length 0, n is 3 and both ends share neighbour
    // 1, the start segment. Before OnCreate the array is empty and no index is valid.
    const std::size_t n = m_rope->m_renderPositions.size();
    if (m_end == End::A) {
        return next ? 1 : 0;
    }
    return next ? n - 2 : n - 1;
}

Vector3 Rope::Point::RenderPoint() const {
    return m_rope->m_renderPositions[Index(false)];
}
void Rope::Point::SetRenderPoint(Vector3 p) {
    m_rope->m_renderPositions[Index(false)] = p;
}
Vector3 Rope::Point::NextRenderPoint() const {
    return m_rope->m_renderPositions[Index(true)];
}
void Rope::Point::SetNextRenderPoint(Vector3 p) {
    m_rope->m_renderPositions[Index(true)] = p;
}

float Rope::Point::GetFinalConnectionDepth(const Rope& rope) const {
    // The skin is read at each call, so a skin change takes effect on the drawn ends at the next
    // physics step without touching the stored depth.
    const RopeSkin* skin = rope.CurrentSkin();
    return skin && skin->DontUseConnectionsDepth() ? 0.0f : m_connectionDepth;
}

// --- Segments ------------------------------------------------------------------------------------

RopeSegment* Rope::SegmentRange::Iterator::operator*() const {
    // Index 0 is the start segment, which is not in m_segments, so index 3 reads m_segments[2].
    // The result can be null when a segment was destroyed, and the loops over this range test for
    // that.
    return index == 0 ? rope->_startSegment.Get()
                      : rope->m_segments[static_cast<std::size_t>(index - 1)].Get();
}

Rope::SegmentRange::Iterator Rope::SegmentRange::end() const {
    // One more than m_segments holds, for the start segment; even a rope of length 0 yields one
    // element.
    return {m_rope, static_cast<int>(m_rope->m_segments.size()) + 1};
}

RopeSegment* Rope::GetLastSegment() const {
    // With no further segments the start segment is both first and last, so one body then carries
    // the joints to both anchors.
    return m_segments.empty() ? _startSegment.Get() : m_segments.back().Get();
}

// --- Life ----------------------------------------------------------------------------------------

Rope::Rope()
    : m_widthCurve(std::vector<Engine::Keyframe>{{0, 1}, {0.5f, 0.5f}, {1, 1}}),
      m_pointA(1, 0.25f, End::A, this, 0), m_pointB(1, 0.25f, End::B, this, 1) {}

Rope::~Rope() = default;

void Rope::OnCreate() {
    if (Engine::Transform* model = _ropeModel.Get()) {
        m_renderer.Reset(model->GetComponentInChildren<Engine::MeshRenderer>(true));
    }
    // The constructor built the points with a fixed depth; here they are made again from the
    // configured one.
    m_pointA = Point(1, _endPointsDefaultDepth, End::A, this, 0);
    m_pointB = Point(1, _endPointsDefaultDepth, End::B, this, 1);
    m_segments.clear();
    m_renderPositions.clear();
    // A start length of 0 still needs its three render positions (both ends and the start segment).
    m_length = -1;
    // SetLength throws on a negative value, so a negative _startLength is raised to 0 here.
    SetLength(std::max(_startLength, 0));
    // Comes after the length, so SkinChanged listeners already find the full set of render
    // positions.
    SetCurrentSkin(_defaultSkin);
}

void Rope::SetLength(int length) {
    if (length < 0) {
        throw Engine::OutOfRangeError(fmt::format("A rope cannot have {0} segments", length));
    }
    if (length == m_length) {
        return;
    }
    m_length = length;
    UpdateRopeLength();
}

void Rope::UpdateRopeLength() {
    const int count = static_cast<int>(m_segments.size());
    // Both sizes are tested because a matching segment count is not enough: at creation with
    // length 0 there are 0 segments as wanted, but the render positions are still empty instead of
    // 3.
    if (count == m_length && m_renderPositions.size() == static_cast<std::size_t>(m_length + 3)) {
        return;
    }
    // All positions restart at zero; UpdateSegments and UpdateRenderEnds fill them again in the
    // next physics step.
    m_renderPositions.assign(static_cast<std::size_t>(m_length + 3), Vector3(0));
    const int diff = m_length - count;
    // One segment is added or removed per pass. Going from 10 to 12 appends Segment_10 and
    // Segment_11; going from 10 to 7 removes indices 9, 8 and 7, so the chain shrinks from its end
    // and the remaining order holds.
    for (int i = 0; i < std::abs(diff); ++i) {
        if (diff > 0) {
            RopeSegment* prefab = _segmentPrefab.Get();
            // Read again in each pass, because the segment appended by the previous pass is the
            // one to hang the next from.
            RopeSegment* last = GetLastSegment();
            if (!prefab || !last) {
                throw Engine::NullReferenceError("The rope has no segment template or start segment");
            }
            auto* segment = Tavrin::Pooling::Runtime::CopyOfTemplate(prefab, &Owner());
            segment->Owner().SetName(SegmentNamePrefix + std::to_string(count + i));
            const Vector3 offset(0, 0, -_distanceBetweenSegments);
            // The new segment is placed one spacing behind the last, in the last one's own space,
            // before it is connected there with the same offset. The spring therefore starts near
            // its rest pose.
            segment->GetTransform().SetPosition(last->GetTransform().TransformPoint(offset));
            segment->Connect(last->Rigidbody(), offset);
            m_segments.emplace_back(segment);
        } else {
            const std::size_t at = static_cast<std::size_t>(count - i - 1);
            RopeSegment* segment = m_segments[at].Get();
            // Leaves the list before its object is destroyed, so the list does not keep an entry
            // for it.
            m_segments.erase(m_segments.begin() + static_cast<std::ptrdiff_t>(at));
            if (segment) {
                Engine::Destroy(&segment->Owner());
            }
        }
    }
    if (Sdk::Lattice::Lattice* lattice = _ropeDeformer.Get()) {
        // The middle count equals the number of render positions, giving the lattice one layer
        // along the rope for each of them.
        lattice->Regenerate(Engine::Vector3Int(2, m_length + 3, 2));
    }
    // Raised last, when segments, render positions and lattice agree on the new length; listeners
    // size their own buffers from it.
    LengthChanged.Raise(this);
}

void Rope::SetCurrentSkin(RopeSkin* skin) {
    m_skin = skin;
    ApplySkin();
    SkinChanged.Raise(this);
}

void Rope::ApplySkin() {
    if (Engine::MeshRenderer* renderer = m_renderer.Get()) {
        if (m_skin) {
            renderer->SetSharedMaterial(m_skin->RopeMaterial());
        }
        // Without a skin the mesh is hidden, while its previous material stays set.
        renderer->Owner().SetActive(m_skin && m_skin->MeshRendererActive());
    }
    // The old decoration goes on every application, even when the same skin is set again, so a
    // rope holds at most one at a time.
    if (CustomRopeBehaviour* previous = m_customBehaviour.Get()) {
        Engine::Destroy(&previous->Owner());
    }
    m_customBehaviour.Reset();
    if (m_skin && m_skin->UseCustomBehaviour() && m_skin->CustomBehaviour()) {
        Engine::Transform* parent = _ropeModel.Get();
        auto* instance = Tavrin::Pooling::Runtime::CopyOfTemplate(m_skin->CustomBehaviour(),
                                                                  parent ? &parent->Owner() : &Owner());
        // Stored before Init runs, so the decoration can already be reached through
        // CustomBehaviourInstance from inside its own Init. SkinChanged follows only after that.
        m_customBehaviour.Reset(instance);
        if (instance) {
            instance->Init(this);
        }
    }
}

const Engine::AnimationCurve& Rope::CurrentWidthCurve() const {
    // The reference points either into the skin or at m_widthCurve, whose keys UpdateWidthCurve
    // rewrites in place. A caller that keeps it must expect its values to change and must not
    // outlive the skin.
    return m_skin && m_skin->UseConstantWidth() ? m_skin->ConstantWidthCurve() : m_widthCurve;
}

float Rope::CurrentWidthMultiplier() const {
    if (!m_skin) {
        return 1;
    }
    return m_skin->UseConstantWidth() ? m_skin->ConstantWidthMultiplier() : m_skin->WidthMultiplier();
}

float Rope::GetRopeWidthAtTime(float t) const {
    // With a centre width of 0.5 and a skin multiplier of 2, t = 0.5 gives 0.5 * 2 = 1.
    return CurrentWidthCurve().Evaluate(t) * CurrentWidthMultiplier();
}

float Rope::GetAnchorPointScale(const ConnectionConfig& config, const RopeSkin& skin, float ropeT) {
    // Works from a config and a skin alone, without a rope. In the variable case the config width
    // stands in for the curve: a width of 0.8 and a multiplier of 0.5 give 0.4, the same as
    // GetRopeWidthAtTime at an end of that width.
    if (skin.UseConstantWidth()) {
        return skin.ConstantWidthCurve().Evaluate(ropeT) * skin.ConstantWidthMultiplier();
    }
    return skin.WidthMultiplier() * config.Width;
}

// --- Connections ---------------------------------------------------------------------------------

AnchorPoint* Rope::CreateAnchor(const ConnectionPoint& point, bool randomZRotation) const {
    return CreateAnchor(m_skin, point, randomZRotation);
}

AnchorPoint* Rope::CreateAnchor(const RopeSkin* skin, const ConnectionPoint& point, bool randomZRotation) {
    if (!skin) {
        throw Engine::ArgumentNullError("skin", "A rope anchor needs a rope skin");
    }
    AnchorPoint* prefab = skin->AnchorPointStagesSettings().BasePrefab.Get();
    if (!prefab) {
        throw Engine::NullReferenceError(
            fmt::format("The rope skin {0} has no anchor template", skin->Name()));
    }
    const Vector3 worldPoint = point.WorldPoint();
    AnchorPoint* anchor = Tavrin::Pooling::Runtime::CopyOfTemplate(prefab, nullptr);
    Engine::Rigidbody* body = anchor->Rigidbody();
    const Engine::Quaternion rotation = Engine::LookRotation(point.Normal);
    // Through the body, so a joint made next starts from this pose.
    if (body) {
        body->Teleport(worldPoint, rotation);
    } else {
        anchor->GetTransform().SetPositionAndRotation(worldPoint, rotation);
    }
    // A dynamic point holds the anchor by a fixed joint, so the anchor remains a simulated body.
    // Any other point makes the body kinematic and parents the anchor instead, so it follows its
    // parent's transform and physics does not pull it away.
    if (point.IsDynamic) {
        auto* joint = anchor->Owner().AddComponent<Engine::FixedJoint>();
        joint->SetAnchor(point.LocalPoint);
        joint->SetConnectedBody(point.Rigidbody.Get());
    } else {
        if (body) {
            body->SetIsKinematic(true);
        }
        anchor->GetTransform().SetParent(point.Parent.Get(), true);
    }
    if (Engine::Transform* model = anchor->Model()) {
        model->SetLocalRotation(
            randomZRotation
                ? glm::angleAxis(glm::radians(Engine::Random::Range(0.0f, 360.0f)), Engine::Vectors::Forward)
                : Engine::IdentityRotation());
    }
    return anchor;
}

Connection Rope::MakeConnection(const ConnectionPoint& a, const ConnectionPoint& b, bool isFinite) {
    // The points and the end bodies are checked before the old connection is touched, so a refusal
    // here leaves an already tied rope tied.
    if (!a.HasReference() || !b.HasReference()) {
        throw Engine::ArgumentError("A rope cannot be tied to a point whose body or parent was destroyed");
    }
    bool newA = true;
    bool newB = true;
    RopeSegment* first = _startSegment.Get();
    RopeSegment* last = GetLastSegment();
    if (!first || !last || !first->Rigidbody() || !last->Rigidbody()) {
        throw Engine::NullReferenceError("The rope's end segments or their rigid bodies are missing");
    }
    if (m_connection) {
        // Must be worked out before DestroyConnection empties m_connection. If a keeps its parent
        // and b moves to another, newA is false and newB is true, and each agent is told its own
        // flag. A rope that was untied reports both ends as new.
        newA = !m_connection->A().OriginalPoint.EqualsParent(a);
        newB = !m_connection->B().OriginalPoint.EqualsParent(b);
        DestroyConnection();
    }
    const bool random = m_skin && m_skin->RandomAnchorLocalZRotation();
    AnchorPoint* anchorA = CreateAnchor(a, random);
    AnchorPoint* anchorB = CreateAnchor(b, random);

    // Each end body is moved onto its anchor before the spring is connected with a zero offset, so
    // the spring does not start stretched. End A uses the first segment's Joint and end B the last
    // segment's LastJoint, which keeps the two apart when both are the same segment.
    first->Rigidbody()->SetPosition(AnchorBodyPosition(anchorA));
    first->Connect(anchorA->Rigidbody(), Vector3(0));
    last->Rigidbody()->SetPosition(AnchorBodyPosition(anchorB));
    last->ConnectToLastJoint(anchorB->Rigidbody(), Vector3(0));

    m_connection.emplace(ConnectedPoint(a, anchorA, first->Joint(), first, this),
                         ConnectedPoint(b, anchorB, last->LastJoint(), last, this), isFinite);

    if (Sdk::Lattice::Lattice* lattice = _ropeDeformer.Get()) {
        lattice->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(Engine::Random::Range(0.0f, 360.0f)), Engine::Vectors::Up));
    }

    // An agent may untie the rope from its call; the others still hear of this connection.
    const Connection made = *m_connection;
    ProcessEnd(made, m_pointA, made.A(), newA);
    ProcessEnd(made, m_pointB, made.B(), newB);
    ConnectionMade.Raise(this, made);
    return made;
}

void Rope::ProcessEnd(const Connection& connection, Point& point, const ConnectedPoint& end,
                      bool isNewConnection) {
    IRopeAgent* agent = end.OriginalPoint.Agent.Get();
    // An end without an agent gets the default config, so the width and depth left by an earlier
    // connection are replaced in every case.
    const ConnectionConfig config = agent ? agent->ConnectionConfig() : ConnectionConfig::Default();
    // Only stored here; UpdateWidthCurve carries it into the curve on the next frame.
    point.SetWidth(config.Width);
    point.SetConnectionDepth(config.OverrideConnectionDepth ? config.ConnectionDepth
                                                            : _endPointsDefaultDepth);
    if (AnchorPoint* anchor = end.ConnectedAnchor.Get()) {
        if (Engine::Transform* model = anchor->Model()) {
            // The skin can force the anchor model to show, but cannot hide one that the config
            // asks for.
            model->Owner().SetActive((m_skin && m_skin->AlwaysShowAnchorPoint()) || config.ShowAnchorPoint);
        }
    }
    if (agent) {
        // Comes last, so the agent finds the width, depth and anchor model of its end already set.
        agent->RegisterRope(this, connection, end, isNewConnection);
    }
}

void Rope::DestroyConnection() {
    if (!m_connection) {
        throw Engine::InvalidOperationError("The rope has no connection to destroy");
    }
    // The copy stays readable for the whole loop and for the agents' calls. Each agent is told
    // while its own joint and anchor still exist; end A is taken down completely before end B's
    // agent hears of it.
    const Connection old = *m_connection;
    for (const ConnectedPoint* end : {&old.A(), &old.B()}) {
        if (IRopeAgent* agent = end->OriginalPoint.Agent.Get()) {
            agent->UnregisterRope(this, old, *end);
        }
        if (Engine::SpringJoint* joint = end->ConnectedJoint.Get()) {
            // The segment outlives the anchor, so its spring lets go of the anchor's body before
            // that body is destroyed.
            joint->SetConnectedBody(nullptr);
        }
        if (AnchorPoint* anchor = end->ConnectedAnchor.Get()) {
            Engine::Destroy(&anchor->Owner());
        }
    }
    m_connection.reset();
    // Raised after the reset, so listeners see CurrentConnection return null.
    ConnectionDestroyed.Raise(this);
}

void Rope::DestroyConnectionAndReturnToPool() {
    if (!m_connection) {
        return;
    }
    DestroyConnection();
    ReturnToPool();
}

void Rope::OnGetInPool() {
    // A reused rope starts its blend again from the no-attraction set. Elsewhere the progress only
    // grows or is clamped.
    m_attractionProgress = 0;
}

void Rope::OnReleaseInPool() {
    // Stops each body and lays the chain out straight, so the next use does not inherit motion or
    // shape. With a spacing of 1 the local z values are 0, -1, -2 and so on; a missing segment is
    // passed over without leaving a gap.
    RopeSegment* previous = nullptr;
    for (RopeSegment* segment : EnumerateSegments()) {
        if (!segment) {
            continue;
        }
        if (Engine::Rigidbody* body = segment->Rigidbody()) {
            body->SetVelocity(Vector3(0));
            body->SetAngularVelocity(Vector3(0));
        }
        Engine::Transform& t = segment->GetTransform();
        t.SetLocalPosition(previous ? previous->GetTransform().LocalPosition() +
                                          Vector3(0, 0, -_distanceBetweenSegments)
                                    : Vector3(0));
        previous = segment;
    }
}

// --- Every physics step --------------------------------------------------------------------------

void Rope::OnPhysicsStep() {
    // The order matters: the forces chosen first are applied by UpdateSegments, and
    // UpdateRenderEnds needs the neighbour positions that UpdateSegments has just written.
    UpdateAttraction(Engine::Time::FixedDelta());
    UpdateSegments();
    if (m_connection) {
        UpdateRenderEnds();
    }
}

void Rope::UpdateAttraction(float fixedStep) {
    if (_useContiniousAttraction) {
        if (m_attractionEnabled) {
            // At a speed of 0.5 and a step of 0.02 s the progress gains 0.01 per step and reaches
            // 1 after 2 s. Turning attraction off in this mode holds the progress where it is.
            m_attractionProgress += fixedStep * _continiousAttractionLerpSpeed;
        }
        m_attractionProgress = std::clamp(m_attractionProgress, 0.0f, 1.0f);
        // The curve may leave the range 0 to 1, so its result is clamped before it is used as a
        // blend weight.
        const float w = std::clamp(_continiousAttractionCurve.Evaluate(m_attractionProgress), 0.0f, 1.0f);
        m_forces = ForcesConfig::Lerp(_noAttractionConfig, _attractionConfig, w);
    } else {
        m_forces = m_attractionEnabled ? _attractionConfig : _noAttractionConfig;
    }
}

void Rope::UpdateSegments() {
    const Vector3 anchor(0, 0, -_distanceBetweenSegments);
    // Starts at 1 because index 0 belongs to end A's drawn point. With Length 2 the three segments
    // fill 1 to 3, and index 4 is left for end B.
    std::size_t k = 1;
    for (RopeSegment* segment : EnumerateSegments()) {
        Engine::Rigidbody* body = segment ? segment->Rigidbody() : nullptr;
        if (body) {
            if (Engine::SpringJoint* joint = segment->Joint()) {
                m_forces.Apply(*body, *joint);
                // Set again in each step along with the forces, from the current segment spacing.
                joint->SetAnchor(anchor);
            }
            if (Engine::SpringJoint* last = segment->LastJoint()) {
                m_forces.Apply(*body, *last);
            }
            m_renderPositions[k] = body->Position();
        }
        // Advances for a missing segment or body too, so later segments keep their own index; the
        // skipped entry holds its previous value.
        ++k;
    }
}

void Rope::UpdateRenderEnds() {
    const Connection& c = *m_connection;
    for (Point* point : EnumeratePoints()) {
        const AnchorPoint* anchor = point->GetConnectedPoint(c).ConnectedAnchor.Get();
        if (!anchor) {
            continue;
        }
        const Vector3 p = AnchorBodyPosition(anchor);
        const Vector3 d = point->NextRenderPoint() - p;
        const Engine::Quaternion r =
            glm::dot(d, d) > DirectionEpsilonSq ? Engine::LookRotation(d) : Engine::IdentityRotation();
        // The drawn end is pushed from the anchor away from the neighbouring segment by the
        // connection depth. With the anchor at 0, the neighbour at z = 1 and a depth of 0.25, it
        // lands at z = -0.25, so the rope reaches into what it is tied to.
        point->SetRenderPoint(p + r * Vector3(0, 0, -point->GetFinalConnectionDepth(*this)));
    }
}

// --- Every frame ---------------------------------------------------------------------------------

void Rope::OnUpdate() {
    // Runs first because both the anchor scales and the lattice shape read the width curve.
    UpdateWidthCurve();
    if (m_connection) {
        UpdateAnchors();
    }
    if (m_skin && m_skin->MeshRendererActive()) {
        UpdateDeformer();
    }
}

void Rope::UpdateDeformer() {
    Sdk::Lattice::Lattice* lattice = _ropeDeformer.Get();
    if (!lattice || !_ropeModel) {
        return;
    }
    // The lattice and the model follow from these alone; while none of them changed (and nothing
    // else wrote the lattice), the last shape still stands.
    DeformedFrom& last = m_deformedFrom;
    const Engine::AnimationCurve* curve = &CurrentWidthCurve();
    const Vector3 widths(m_pointA.Width(), _widthAtCenter, m_pointB.Width());
    const float multiplier = _3dWidthMutliplier * CurrentWidthMultiplier();
    const Engine::Matrix4 toLocal = lattice->GetTransform().WorldToLocal();
    // Widths count only for the rope's own curve: its keys move in place, so its address stays the
    // same when the widths change. For a skin's constant curve the end widths have no effect and
    // are ignored.
    if (last.lattice == lattice && last.writes == lattice->ControlPointWrites() &&
        last.regenerations == lattice->RegenerateCount() && last.curve == curve &&
        (curve != &m_widthCurve || last.widths == widths) && last.multiplier == multiplier &&
        last.toLocal == toLocal && last.positions == m_renderPositions) {
        return;
    }
    ThreeDRopeUtility::UpdateDeformer(m_renderPositions, *_ropeModel.Get(), *lattice, *curve, multiplier);
    last.positions = m_renderPositions;
    // The matrix and both counters are read after shaping, so the changes made by the shaping
    // itself are not taken for outside ones on the next frame.
    last.toLocal = lattice->GetTransform().WorldToLocal();
    last.curve = curve;
    last.widths = widths;
    last.multiplier = multiplier;
    last.lattice = lattice;
    last.writes = lattice->ControlPointWrites();
    last.regenerations = lattice->RegenerateCount();
}

void Rope::UpdateWidthCurve() {
    if (m_skin && m_skin->UseConstantWidth()) {
        return;
    }
    // Three keys moved in place: no allocation per frame.
    m_widthCurve.MoveKey(0, Engine::Keyframe(0, m_pointA.Width()));
    m_widthCurve.MoveKey(1, Engine::Keyframe(0.5f, _widthAtCenter));
    m_widthCurve.MoveKey(2, Engine::Keyframe(1, m_pointB.Width()));
}

// A rope at rest writes nothing: each setter is skipped when it would store the value already held
// (so the transforms' versions, and what waits on them, stay put).
void Rope::UpdateAnchors() {
    const Connection& c = *m_connection;
    for (Point* point : EnumeratePoints()) {
        AnchorPoint* anchor = point->GetConnectedPoint(c).ConnectedAnchor.Get();
        Engine::Transform* model = anchor ? anchor->Model() : nullptr;
        if (!model) {
            continue;
        }
        // End A samples the width at 0 and end B at 1, so each anchor model matches the thickness
        // of the rope where it meets it.
        const Vector3 scale(GetRopeWidthAtTime(point->TimeAtRope()));
        if (model->LocalScale() != scale) {
            model->SetLocalScale(scale);
        }
        if (m_skin && m_skin->RotateAnchorPoints()) {
            // Points from the neighbour out to the drawn end, so the model is turned outward along
            // the rope.
            const Vector3 d = point->RenderPoint() - point->NextRenderPoint();
            const Engine::Quaternion q =
                glm::dot(d, d) > DirectionEpsilonSq ? Engine::LookRotation(d) : Engine::IdentityRotation();
            const Engine::Transform* parent = model->Parent();
            // The wanted rotation q is in world space while the held one is local, so q is first
            // brought into the parent's space. The comparison is exact, which is why the result is
            // normalized.
            if (model->LocalRotation() != glm::normalize(parent ? glm::inverse(parent->Rotation()) * q : q)) {
                model->SetRotation(q);
            }
        }
    }
    if (Sdk::Lattice::Lattice* lattice = _ropeDeformer.Get()) {
        Engine::Transform& t = lattice->GetTransform();
        const Vector3 euler = t.LocalEulerAngles();
        // Only the y angle comes from the skin, or is 0 without one; x and z keep their present
        // values.
        const Vector3 next(euler.x, m_skin ? m_skin->TargetRendererYLocalRotation() : 0.0f, euler.z);
        if (t.LocalRotation() != glm::normalize(Engine::EulerDegrees(next))) {
            t.SetLocalEulerAngles(next);
        }
    }
}

} // namespace Game::Scripts::Runtime

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolElementBehaviour.h"
#include "Game/Scripts/Runtime/Rope/Connections/Connection.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionConfig.h"
#include "Game/Scripts/Runtime/Rope/ForcesConfig.h"

namespace Engine {
class MeshRenderer;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Sdk::Lattice {
class Lattice;
}

namespace Game::Scripts::Runtime {

class CustomRopeBehaviour;
class RopeSegment;
class RopeSkin;

// The physical rope the gun fires: a pooled chain of rigid-body segments joined by springs.
// MakeConnection ties the chain between two connection points through an anchor at each, tells the
// agents there, and every physics step the rope applies its spring and drag settings, blending toward
// the attraction set while attraction is on. It keeps the render positions its visuals draw from:
// index 0 end A's drawn point, 1 .. Length + 1 the segments, the last end B's drawn point.
class Rope : public Tavrin::Pooling::Runtime::PoolElementBehaviour {
public:
    using ConnectionCallback = Tavrin::Core::Runtime::MulticastEvent<Rope*, const Connection&>;
    using RopeCallback = Tavrin::Core::Runtime::MulticastEvent<Rope*>;

    enum class End { A, B };

    // One end of the rope: its width and depth settings and its two render positions.
    class Point {
    public:
        Point(float width, float connectionDepth, End end, Rope* rope, float timeAtRope)
            : m_width(width), m_connectionDepth(connectionDepth), m_end(end), m_rope(rope),
              m_timeAtRope(timeAtRope) {}

        float Width() const { return m_width; }
        void SetWidth(float width) { m_width = width; }
        float ConnectionDepth() const { return m_connectionDepth; }
        void SetConnectionDepth(float depth) { m_connectionDepth = depth; }
        // 0 for end A, 1 for end B.
        float TimeAtRope() const { return m_timeAtRope; }
        End GetEnd() const { return m_end; }

        const Weapons::ConnectedPoint& GetConnectedPoint(const Connection& connection) const {
            return m_end == End::A ? connection.A() : connection.B();
        }
        // The drawn end, and the render position next to it (the segment nearest this end).
        Engine::Vector3 RenderPoint() const;
        void SetRenderPoint(Engine::Vector3 p);
        Engine::Vector3 NextRenderPoint() const;
        void SetNextRenderPoint(Engine::Vector3 p);
        // 0 when the rope's skin draws every end at its anchor, else ConnectionDepth.
        float GetFinalConnectionDepth(const Rope& rope) const;

    private:
        std::size_t Index(bool next) const;

        float m_width;
        float m_connectionDepth;
        End m_end;
        Rope* m_rope;
        float m_timeAtRope;
    };

    // The start segment, then the further segments in order.
    class SegmentRange {
    public:
        struct Iterator {
            const Rope* rope;
            int index;
            RopeSegment* operator*() const;
            Iterator& operator++() {
                ++index;
                return *this;
            }
            friend bool operator==(const Iterator&, const Iterator&) = default;
        };
        explicit SegmentRange(const Rope* rope) : m_rope(rope) {}
        Iterator begin() const { return {m_rope, 0}; }
        Iterator end() const;

    private:
        const Rope* m_rope;
    };

    Rope();
    ~Rope() override;

    /// Raised by every rope when it made a connection.
    static inline ConnectionCallback ConnectionMade;
    RopeCallback ConnectionDestroyed;
    RopeCallback LengthChanged;
    RopeCallback SkinChanged;

    bool IsFiniteConnection() const { return m_connection && m_connection->IsFinite(); }
    bool AttractionEnabled() const { return m_attractionEnabled; }
    void SetAttractionEnabled(bool enabled) { m_attractionEnabled = enabled; }
    // Further segments, without the start segment; a new value rebuilds the chain.
    int Length() const { return m_length; }
    void SetLength(int length);
    int FullLength() const { return m_length + 1; }
    int RenderLength() const { return m_length + 3; }
    const Connection* CurrentConnection() const { return m_connection ? &*m_connection : nullptr; }
    Point& PointA() { return m_pointA; }
    Point& PointB() { return m_pointB; }
    const Point& PointA() const { return m_pointA; }
    const Point& PointB() const { return m_pointB; }
    RopeSkin* CurrentSkin() const { return m_skin; }
    // Stores and applies the skin, then raises SkinChanged.
    void SetCurrentSkin(RopeSkin* skin);
    Engine::MeshRenderer* Renderer() const { return m_renderer.Get(); }
    const Engine::AnimationCurve& CurrentWidthCurve() const;
    float CurrentWidthMultiplier() const;
    float GetRopeWidthAtTime(float t) const;
    // The forces applied in the last physics step, and the attraction progress (0 to 1).
    const ForcesConfig& CurrentForces() const { return m_forces; }
    float AttractionProgress() const { return m_attractionProgress; }
    float DistanceBetweenSegments() const { return _distanceBetweenSegments; }
    Sdk::Lattice::Lattice* Deformer() const { return _ropeDeformer.Get(); }
    CustomRopeBehaviour* CustomBehaviourInstance() const { return m_customBehaviour.Get(); }

    std::array<Point*, 2> EnumeratePoints() { return {&m_pointA, &m_pointB}; }
    SegmentRange EnumerateSegments() const { return SegmentRange(this); }
    RopeSegment* GetFirstSegment() const { return _startSegment.Get(); }
    RopeSegment* GetLastSegment() const;

    // The live array, not a copy.
    static const std::vector<Engine::Vector3>& GetRenderPositions(const Rope& rope) {
        return rope.m_renderPositions;
    }
    static float GetAnchorPointScale(const ConnectionConfig& config, const RopeSkin& skin, float ropeT);

    Weapons::AnchorPoint* CreateAnchor(const Weapons::ConnectionPoint& point, bool randomZRotation) const;
    static Weapons::AnchorPoint* CreateAnchor(const RopeSkin* skin, const Weapons::ConnectionPoint& point,
                                              bool randomZRotation);
    // Destroys the old connection first, ties the chain to an anchor at a and at b, tells the agents
    // (end A, then end B) and raises ConnectionMade. Points that lost their body or parent are refused.
    Connection MakeConnection(const Weapons::ConnectionPoint& a, const Weapons::ConnectionPoint& b,
                              bool isFinite);
    // Throws when there is no connection.
    void DestroyConnection();
    // Only a tied rope is untied and returned; an untied one stays as it is.
    void DestroyConnectionAndReturnToPool();

    void OnGetInPool() override;
    void OnReleaseInPool() override;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    static void Reflect(Engine::TypeBuilder<Rope>& type);

private:
    void UpdateRopeLength();
    void ApplySkin();
    void ProcessEnd(const Connection& connection, Point& point, const Weapons::ConnectedPoint& end,
                    bool isNewConnection);
    void UpdateAttraction(float fixedStep);
    void UpdateSegments();
    void UpdateRenderEnds();
    void UpdateWidthCurve();
    void UpdateAnchors();
    void UpdateDeformer();

    Engine::Ref<Sdk::Lattice::Lattice> _ropeDeformer;
    Engine::Ref<RopeSegment> _startSegment;
    Engine::Ref<Engine::Transform> _ropeModel;
    Engine::Ref<RopeSegment> _segmentPrefab;
    float _3dWidthMutliplier = 0.5f;
    int _startLength = 10;
    /// Metres.
    float _distanceBetweenSegments = 1;
    /// Metres.
    float _endPointsDefaultDepth = 0.25f;
    float _widthAtCenter = 0.5f;
    ForcesConfig _attractionConfig = ForcesConfig::Default();
    ForcesConfig _noAttractionConfig = ForcesConfig::Default();
    bool _useContiniousAttraction = true;
    /// Attraction progress per second.
    float _continiousAttractionLerpSpeed = 0.5f;
    Engine::AnimationCurve _continiousAttractionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    RopeSkin* _defaultSkin = nullptr;

    RopeSkin* m_skin = nullptr;
    std::optional<Connection> m_connection;
    int m_length = 0;
    std::vector<Engine::Ref<RopeSegment>> m_segments;
    std::vector<Engine::Vector3> m_renderPositions;
    Engine::Ref<Engine::MeshRenderer> m_renderer;
    ForcesConfig m_forces = ForcesConfig::Default();
    float m_attractionProgress = 0;
    Engine::Ref<CustomRopeBehaviour> m_customBehaviour;
    Engine::AnimationCurve m_widthCurve;
    bool m_attractionEnabled = true;
    Point m_pointA;
    Point m_pointB;
    // What the lattice was last shaped from: a rope hanging still (asleep) is not shaped again.
    struct DeformedFrom {
        std::vector<Engine::Vector3> positions;
        Engine::Matrix4 toLocal{0};
        const Engine::AnimationCurve* curve = nullptr;
        Engine::Vector3 widths{0};
        float multiplier = 0;
        const Sdk::Lattice::Lattice* lattice = nullptr;
        std::uint64_t writes = 0;
        int regenerations = -1;
    };
    DeformedFrom m_deformedFrom;
};

} // namespace Game::Scripts::Runtime

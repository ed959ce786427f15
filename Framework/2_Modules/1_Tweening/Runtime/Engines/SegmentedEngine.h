/*
 * Declares the engine and its segments, which share ownership of the tweens they hold. Init sets
 * the limits and discards existing segments, so it belongs before the first Push; OnUpdate then
 * drives the rotation.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/ITweenEngine.h"

namespace Tavrin::Tweening::Runtime {

// Spreads its tweens over segments and advances one segment per frame, by the scaled game time
// since that segment's previous turn. Bounds the per-frame cost for tweens that may run coarsely.
class SegmentedEngine final : public Engine::Component, public ITweenEngine {
public:
    class Segment {
    public:
        explicit Segment(int maxCapacity) : _maxCapacity(maxCapacity) {}
        int Count() const { return static_cast<int>(_tweens.size()); }
        bool Empty() const { return Count() <= 0; }
        bool Filled() const { return Count() >= _maxCapacity; }
        void Add(std::shared_ptr<ITween> tween);
        void Update();
        void StopAll(bool invokeCallbacks);
        const std::vector<std::shared_ptr<ITween>>& Tweens() const { return _tweens; }

    private:
        int _maxCapacity;
        // Game time in seconds of the last update, or of the first add to an empty segment.
        double _lastUpdatedTime = 0;
        std::vector<std::shared_ptr<ITween>> _tweens;
    };

    UpdateType updateType() const override { return UpdateType::Segmented; }
    int RunningCount() const override;
    // The nominal limit: 50 per segment and a capacity of 4 give 200, though Push can open a fifth
    // segment.
    int MaxCount() const override { return _segmentSize * _maxCapacity; }
    void Init(int capacity) override;
    void Push(std::shared_ptr<ITween> tween) override;
    void StopAll(bool invokeCallbacks) override;

    void OnUpdate() override;

    int SegmentCount() const { return static_cast<int>(_segments.size()); }
    const Segment& GetSegment(int index) const { return *_segments.at(static_cast<std::size_t>(index)); }
    int CurrentSegmentIndex() const { return _currentSegmentIndex; }
    int SegmentSize() const { return _segmentSize; }

protected:
    void OnDestroy() override;

private:
    int _segmentSize = 50;
    // Counts segments, not tweens.
    int _maxCapacity = 0;
    int _currentSegmentIndex = 0;
    // Held by pointer so that a Segment keeps its address when a callback pushes a tween and the
    // vector grows during its update.
    std::vector<std::unique_ptr<Segment>> _segments;
};

} // namespace Tavrin::Tweening::Runtime

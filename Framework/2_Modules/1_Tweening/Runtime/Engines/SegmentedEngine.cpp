/*
 * Holds tweens in segments and gives one segment its turn per OnUpdate, in rotation. Push puts a
 * tween into the first segment with room and opens a new segment when there is none. A segment
 * measures its own elapsed time, steps its tweens with it and drops those that are stopped, no
 * longer pushed or completed; the engine removes a segment found empty after its turn.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/SegmentedEngine.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/ITween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweeningUtil.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/GuardTween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Settings/TweeningProjectSettings.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(SegmentedEngine) {
    type.Name("Tavrin.Tweening.Runtime.SegmentedEngine")
        .Module("Tavrin.Tweening.Runtime")
        .Base<Engine::Component>();
}

void SegmentedEngine::Segment::Add(std::shared_ptr<ITween> tween) {
    // Restarts the clock so that the time the segment stood empty is not charged to the new tween.
    // A tween joining others shares their clock: its first delta reaches back to the segment's
    // previous update.
    if (Empty()) {
        _lastUpdatedTime = Engine::Time::Now();
    }
    ITween& t = *tween;
    GuardTween(t, [&] { t.Update(0, 0); });
    _tweens.push_back(std::move(tween));
}

void SegmentedEngine::Segment::Update() {
    const auto delta = static_cast<float>(Engine::Time::Now() - _lastUpdatedTime);
    // Walking backwards keeps the indexes still to come valid when an entry is erased, and tweens
    // appended during the walk wait for the next one.
    for (int i = Count() - 1; i >= 0; --i) {
        ITween* tween = _tweens[static_cast<std::size_t>(i)].get();
        if (tween->Stopped() || !tween->Pushed()) {
            // Released by its destructor once nothing else holds it.
            _tweens.erase(_tweens.begin() + i);
            continue;
        }
        if (tween->Paused()) {
            continue;
        }
        GuardTween(*tween, [&] { tween->Update(delta, delta); });
        if (tween->IsCompleted()) {
            // Taken out of the list first, yet kept alive by this pointer until Dispose returns.
            std::shared_ptr<ITween> done = std::move(_tweens[static_cast<std::size_t>(i)]);
            _tweens.erase(_tweens.begin() + i);
            done->Dispose();
        }
    }
    _lastUpdatedTime = Engine::Time::Now();
}

void SegmentedEngine::Segment::StopAll(bool invokeCallbacks) {
    // The count is fixed up front, so tweens added by stop callbacks are left running.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count && i < _tweens.size(); ++i) {
        std::shared_ptr<ITween> keep = _tweens[i];
        keep->Stop(invokeCallbacks);
    }
}

int SegmentedEngine::RunningCount() const {
    int count = 0;
    for (const auto& segment : _segments) {
        count += segment->Count();
    }
    return count;
}

void SegmentedEngine::Init(int capacity) {
    _maxCapacity = capacity;
    _segments.clear();
    _currentSegmentIndex = 0;
    // At least 1, because with a size of 0 each segment would count as filled and every push would
    // open another.
    _segmentSize = std::max(1, TweeningProjectSettings::Current().SegmentSize());
}

void SegmentedEngine::Push(std::shared_ptr<ITween> tween) {
    if (!tween) {
        throw Engine::ArgumentNullError("tween");
    }
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        if (!_segments[i]->Filled()) {
            _segments[i]->Add(std::move(tween));
            return;
        }
    }
    // The limit is tested before the new segment is added, so one segment more than the limit
    // can exist.
    if (static_cast<int>(_segments.size()) > _maxCapacity) {
        TweeningUtil::Log("SegmentedEngine: segements capacity exceeded!", Engine::LogType::Error);
        // The tween is dropped without an exception. With a capacity of 2, a third segment is
        // still opened and a push that needs a fourth ends here.
        return;
    }
    _segments.push_back(std::make_unique<Segment>(_segmentSize));
    Segment& segment = *_segments.back();
    segment.Add(std::move(tween));
}

void SegmentedEngine::StopAll(bool invokeCallbacks) {
    const std::size_t count = _segments.size();
    for (std::size_t i = 0; i < count && i < _segments.size(); ++i) {
        Segment& segment = *_segments[i];
        segment.StopAll(invokeCallbacks);
        // Clears the stopped tweens now instead of at the segment's next turn. The emptied segment
        // itself stays until OnUpdate reaches it.
        segment.Update();
    }
}

void SegmentedEngine::OnUpdate() {
    if (_segments.empty()) {
        return;
    }
    const int count = static_cast<int>(_segments.size());
    _currentSegmentIndex = std::clamp(_currentSegmentIndex, 0, count - 1);
    Segment& segment = *_segments[static_cast<std::size_t>(_currentSegmentIndex)];
    segment.Update();
    if (segment.Empty()) {
        // The index stays put, since the following segment moves into this place. If the last one
        // was erased, the clamp above brings the index back into range on the next call.
        _segments.erase(_segments.begin() + _currentSegmentIndex);
    } else {
        ++_currentSegmentIndex;
        if (_currentSegmentIndex >= static_cast<int>(_segments.size())) {
            _currentSegmentIndex = 0;
        }
    }
}

void SegmentedEngine::OnDestroy() {
    TweenEngines::Unregister(*this);
}

} // namespace Tavrin::Tweening::Runtime

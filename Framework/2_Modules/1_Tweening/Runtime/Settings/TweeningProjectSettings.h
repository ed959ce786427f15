#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/ProjectSettings/Runtime/ProjectSettingsAsset.h"

namespace Tavrin::Tweening::Runtime {

// Capacities of the tween engines.
class TweeningProjectSettings final
    : public ProjectSettings::Runtime::ProjectSettingsAsset<TweeningProjectSettings> {
public:
    static constexpr ProjectSettings::Runtime::ProjectSettingsAttribute Attribute{"Tweening"};

    int UpdateCapacity() const { return _updateCapacity; }
    int FixedCapacity() const { return _fixedCapacity; }
    int LateCapacity() const { return _lateCapacity; }
    int SegmentedCapacity() const { return _segmentedCapacity; }
    int SegmentSize() const { return _segmentSize; }

    // The loaded settings, or the defaults when the project has none.
    static const TweeningProjectSettings& Current();

    static void Reflect(Engine::TypeBuilder<TweeningProjectSettings>& type);

private:
    /// Slots of the per-frame engine.
    int _updateCapacity = 500;
    /// Slots of the physics-step engine.
    int _fixedCapacity = 500;
    /// Slots of the late engine.
    int _lateCapacity = 200;
    /// Segment limit of the segmented engine.
    int _segmentedCapacity = 100;
    /// Tweens per segment of the segmented engine.
    int _segmentSize = 50;
};

} // namespace Tavrin::Tweening::Runtime

#pragma once

#include <vector>

namespace Sdk::Haptics {

// The haptics package's presets; the numbers are the stored values.
enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

// Stand-in for the device haptics package: nothing vibrates; every preset asked for is recorded in
// order so tests can read what the game played.
class Haptics {
public:
    static void Play(HapticPreset preset);
    // While off, presets are neither played nor recorded (the player's vibration setting).
    static void SetActive(bool active);
    static bool IsActive();

    static const std::vector<HapticPreset>& Played();
    static void ClearRecord();
};

} // namespace Sdk::Haptics

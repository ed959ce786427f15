/*
 * Records requested haptic presets in one process-wide state instead of playing them. The active
 * switch and the list are shared by all callers and outlast any single runtime, so both carry over
 * until changed.
 */
#include "Sdk/Haptics/Haptics.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Sdk::Haptics {

namespace {
struct State {
    bool active = true;
    std::vector<HapticPreset> played;
};
// The state is built on first use, so it is ready even for calls made during static
// initialisation.
State& Get() {
    static State s;
    return s;
}
} // namespace

ENGINE_REFLECT(HapticPreset) {
    type.Name("Sdk.Haptics.HapticPreset")
        .Module("Sdk.Haptics")
        .Value("Selection", HapticPreset::Selection)
        .Value("Success", HapticPreset::Success)
        .Value("Warning", HapticPreset::Warning)
        .Value("Failure", HapticPreset::Failure)
        .Value("LightImpact", HapticPreset::LightImpact)
        .Value("MediumImpact", HapticPreset::MediumImpact)
        .Value("HeavyImpact", HapticPreset::HeavyImpact)
        .Value("RigidImpact", HapticPreset::RigidImpact)
        .Value("SoftImpact", HapticPreset::SoftImpact);
}

void Haptics::Play(HapticPreset preset) {
    if (Get().active) {
        Get().played.push_back(preset);
    }
}

void Haptics::SetActive(bool active) {
    Get().active = active;
}

bool Haptics::IsActive() {
    return Get().active;
}

// Returns the live list, which later plays and clears change.
const std::vector<HapticPreset>& Haptics::Played() {
    return Get().played;
}

// Empties the list but leaves the active switch as it was.
void Haptics::ClearRecord() {
    Get().played.clear();
}

} // namespace Sdk::Haptics

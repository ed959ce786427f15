/*
 * Registers the engine capacities with reflection and gives access to the settings in use, with
 * built-in values as the fallback.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Settings/TweeningProjectSettings.h"

namespace Tavrin::Tweening::Runtime {

void TweeningProjectSettings::Reflect(Engine::TypeBuilder<TweeningProjectSettings>& type) {
    type.Name("Tavrin.Tweening.Runtime.TweeningProjectSettings")
        .Module("Tavrin.Tweening.Runtime")
        .Base<ProjectSettings::Runtime::ProjectSettingsAsset<>>()
        .Field("_updateCapacity", &TweeningProjectSettings::_updateCapacity)
        .Field("_fixedCapacity", &TweeningProjectSettings::_fixedCapacity)
        .Field("_lateCapacity", &TweeningProjectSettings::_lateCapacity)
        .Field("_segmentedCapacity", &TweeningProjectSettings::_segmentedCapacity)
        .Field("_segmentSize", &TweeningProjectSettings::_segmentSize);
}
ENGINE_REFLECT_MEMBER(TweeningProjectSettings);

// Get is asked on each call, so settings loaded later replace the defaults from then on. The
// defaults are built once, on first need, from the member initializers, and the returned reference
// to them stays valid.
const TweeningProjectSettings& TweeningProjectSettings::Current() {
    if (const TweeningProjectSettings* loaded = Get()) {
        return *loaded;
    }
    static const TweeningProjectSettings defaults;
    return defaults;
}

} // namespace Tavrin::Tweening::Runtime

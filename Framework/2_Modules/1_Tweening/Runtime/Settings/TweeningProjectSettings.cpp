#include "Framework/2_Modules/1_Tweening/Runtime/Settings/TweeningProjectSettings.h"

namespace Tavrin::Tweening::Runtime {

const TweeningProjectSettings& TweeningProjectSettings::Current() {
    static const TweeningProjectSettings defaults;
    return defaults;
}

} // namespace Tavrin::Tweening::Runtime

/*
 * Registers the stored timing settings for reflection and builds tweens from them.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Data/BaseTweenData.h"

#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(BaseTweenData) {
    type.Name("Tavrin.Tweening.Runtime.BaseTweenData")
        .Module("Tavrin.Tweening.Runtime")
        .Field("delay", &BaseTweenData::delay)
        .Field("duration", &BaseTweenData::duration)
        .Field("ease", &BaseTweenData::ease)
        .Field("maxLoopsCount", &BaseTweenData::maxLoopsCount)
        .Field("loopType", &BaseTweenData::loopType)
        .Field("ignoreTimescale", &BaseTweenData::ignoreTimescale);
}

TweenHandle Tween::Create(const BaseTweenData& data) {
    // func() throws for a preset index outside the table, and then no tween is made. A
    // maxLoopsCount of -1 becomes the largest int in the constructor; 0 still plays one run, as
    // the count starts at 1.
    return TweenHandle(std::make_shared<Tween>(Token{}, data.duration, data.delay, data.maxLoopsCount,
                                               data.loopType, data.ease.func(), data.ignoreTimescale));
}

} // namespace Tavrin::Tweening::Runtime

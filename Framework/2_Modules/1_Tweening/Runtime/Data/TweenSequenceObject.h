/*
 * Holds a list of authored tweens and the mode for playing them, open to callers for reading only.
 */
#pragma once

#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/InlineTween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/SequenceMode.h"

namespace Tavrin::Tweening::Runtime {

// An authored sequence of tweens that several scene components share.
class TweenSequenceObject final : public Engine::Asset {
public:
    SequenceMode GetSequenceMode() const { return _sequenceMode; }
    // Refers to the asset's own list; pointers that GetEnabled takes from it must not outlive the
    // asset.
    const std::vector<InlineTween>& InlineTweens() const { return _inlineTweens; }

    static void Reflect(Engine::TypeBuilder<TweenSequenceObject>& type);

private:
    SequenceMode _sequenceMode = SequenceMode::Sequential;
    // A new asset starts with one enabled linear tween of 3 s.
    std::vector<InlineTween> _inlineTweens = InlineTween::DefaultArray();
};

} // namespace Tavrin::Tweening::Runtime

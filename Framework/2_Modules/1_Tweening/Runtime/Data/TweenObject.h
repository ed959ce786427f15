#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/InlineTween.h"

namespace Tavrin::Tweening::Runtime {

// One authored tween that several scene components share.
class TweenObject final : public Engine::Asset {
public:
    const InlineTween& GetInlineTween() const { return _inlineTween; }

    static void Reflect(Engine::TypeBuilder<TweenObject>& type);

private:
    InlineTween _inlineTween = InlineTween::Default();
};

} // namespace Tavrin::Tweening::Runtime

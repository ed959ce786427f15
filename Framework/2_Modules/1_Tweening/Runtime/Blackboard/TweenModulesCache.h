#pragma once

#include <span>
#include <vector>

#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/Blackboard.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/BaseTweenData.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"

namespace Tavrin::Tweening::Runtime {

class InlineTween;
class TweenObject;

// Which fields of an authored tween's module templates the blackboard fills, found once per runner,
// so that building a tween only copies templates and writes the bound fields.
class TweenModulesCache {
public:
    struct ModuleUsage {
        // The template, owned by the authored data; never added to a tween itself.
        const ITweenModule* module = nullptr;
        std::vector<Blackboard::BlackboardUsage> blackboardUsages;
    };

    TweenModulesCache() = default;
    explicit TweenModulesCache(const InlineTween& inlineTween);
    // Empty without an object.
    explicit TweenModulesCache(const TweenObject* tweenObject);

    // One cache per element, index for index (disabled elements included).
    static std::vector<TweenModulesCache> FromSequence(std::span<const InlineTween> tweens);
    static std::vector<TweenModulesCache> FromSequence(std::span<TweenObject* const> tweens);

    // A tween of data with a pooled copy of every template, bound fields taken from the blackboard
    // as it is now. Not pushed.
    TweenHandle CreateTween(const BaseTweenData& data, const Blackboard& blackboard) const;

    const std::vector<ModuleUsage>& Usages() const { return _usages; }

private:
    std::vector<ModuleUsage> _usages;
};

} // namespace Tavrin::Tweening::Runtime

/*
 * Prepares authored tweens for repeated building. The constructors resolve each module template's
 * blackboard bindings once; CreateTween then copies the templates, fills the bound fields and adds
 * the copies to a new tween.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/TweenModulesCache.h"

#include <fmt/format.h>

#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweeningUtil.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/InlineTween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/TweenObject.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ITweenModule.h"

namespace Tavrin::Tweening::Runtime {

TweenModulesCache::TweenModulesCache(const InlineTween& inlineTween) {
    const auto& modules = inlineTween.Modules();
    _usages.reserve(modules.size());
    for (std::size_t i = 0; i < modules.size(); ++i) {
        // An empty slot in authored data has nothing to copy; the other modules still play.
        if (!modules[i]) {
            TweeningUtil::Log(fmt::format("Tween module at index {0} is empty and is left out", i),
                              Engine::LogType::Error);
            continue;
        }
        // Only a raw pointer to the template is kept, so the authored data must outlive this
        // cache. Skipped slots close up: with slot 1 of three empty, slot 2 becomes usage 1.
        _usages.push_back(ModuleUsage{modules[i].get(), Blackboard::GetUsages(modules[i]->Type())});
    }
}

TweenModulesCache::TweenModulesCache(const TweenObject* tweenObject) {
    if (tweenObject) {
        *this = TweenModulesCache(tweenObject->GetInlineTween());
    }
}

std::vector<TweenModulesCache> TweenModulesCache::FromSequence(std::span<const InlineTween> tweens) {
    std::vector<TweenModulesCache> caches;
    caches.reserve(tweens.size());
    for (const InlineTween& tween : tweens) {
        caches.emplace_back(tween);
    }
    return caches;
}

std::vector<TweenModulesCache> TweenModulesCache::FromSequence(std::span<TweenObject* const> tweens) {
    std::vector<TweenModulesCache> caches;
    caches.reserve(tweens.size());
    // A null element still produces an empty cache, which keeps the indices aligned with the
    // input.
    for (const TweenObject* tween : tweens) {
        caches.emplace_back(tween);
    }
    return caches;
}

TweenHandle TweenModulesCache::CreateTween(const BaseTweenData& data, const Blackboard& blackboard) const {
    TweenHandle handle = Tween::Create(data);
    for (const ModuleUsage& usage : _usages) {
        // Values go into the copy, leaving the template unchanged for the next tween, and are
        // written before the module joins the tween.
        ITweenModule* module = usage.module->CopyPooled();
        for (const Blackboard::BlackboardUsage& binding : usage.blackboardUsages) {
            blackboard.Apply(binding, *module);
        }
        handle.AddModule(module);
    }
    return handle;
}

} // namespace Tavrin::Tweening::Runtime

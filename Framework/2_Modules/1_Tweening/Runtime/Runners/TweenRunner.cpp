/*
 * Builds a single tween from the selected source and plays it with the runner's events attached.
 * Init prepares a modules cache for that source, and ConstructTweenHandle combines the cache with
 * base data and the blackboard into a new tween. ConstructTween hands such a tween out as it is,
 * while Run_Internal keeps it, subscribes the event lists and pushes it.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunner.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweeningUtil.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/TweenObject.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(TweenRunner::TweenSourceType) {
    type.Name("Tavrin.Tweening.Runtime.TweenRunner.TweenSourceType")
        .Module("Tavrin.Tweening.Runtime")
        .Value("TweenObject", TweenRunner::TweenSourceType::TweenObject)
        .Value("InlineTween", TweenRunner::TweenSourceType::InlineTween);
}

void TweenRunner::Reflect(Engine::TypeBuilder<TweenRunner>& type) {
    type.Name("Tavrin.Tweening.Runtime.TweenRunner")
        .Module("Tavrin.Tweening.Runtime")
        .Base<TweenRunnerBase>()
        .Field("_tweenSource", &TweenRunner::_tweenSource)
        .Field("_tweenObject", &TweenRunner::_tweenObject)
        .Field("_inlineTween", &TweenRunner::_inlineTween)
        .Field("_overrideBaseData", &TweenRunner::_overrideBaseData)
        .Field("_baseData", &TweenRunner::_baseData);
}
ENGINE_REFLECT_MEMBER(TweenRunner);

void TweenRunner::Init() {
    TweenRunnerBase::Init();
    // The cache is built for the source selected at this moment, so a later change of source or
    // tween object reaches it only through another Init.
    if (_tweenSource == TweenSourceType::InlineTween) {
        _tweenModulesCache = TweenModulesCache(_inlineTween);
    } else if (_tweenSource == TweenSourceType::TweenObject) {
        _tweenModulesCache = TweenModulesCache(_tweenObject);
    }
}

// Modules come from the cache, base data from a separate choice. With a tween object and
// _overrideBaseData set, the object's modules run with the runner's own _baseData.
TweenHandle TweenRunner::ConstructTweenHandle() {
    switch (_tweenSource) {
    case TweenSourceType::InlineTween:
        return _tweenModulesCache.CreateTween(_inlineTween.BaseData(), _blackboard);
    case TweenSourceType::TweenObject:
        // Tested before the null check on the tween object, so a runner with its own base data
        // does not need the object at this point.
        if (_overrideBaseData) {
            return _tweenModulesCache.CreateTween(_baseData, _blackboard);
        }
        if (!_tweenObject) {
            TweeningUtil::Log(
                fmt::format("TweenRunner \"{0}\" has no tween object and no base data of its own",
                            Owner().Name()),
                Engine::LogType::Error);
            return TweenHandle::Empty();
        }
        return _tweenModulesCache.CreateTween(_tweenObject->GetInlineTween().BaseData(), _blackboard);
    }
    // Reached when the stored number matches no enumerator; a value of 2 gives "_tweenSource: 2 is
    // not a tween source".
    throw Engine::OutOfRangeError(
        fmt::format("_tweenSource: {0} is not a tween source", static_cast<int>(_tweenSource)));
}

std::unique_ptr<ITweenHandle> TweenRunner::ConstructTween() {
    return std::make_unique<TweenHandle>(ConstructTweenHandle());
}

void TweenRunner::Run_Internal() {
    // The previous handle is replaced without a Stop here. When the behaviour includes Stop,
    // ApplyBehaviour has already done it, while GetHandle still led to the old tween.
    _tweenHandle = ConstructTweenHandle();
    Tween* tween = _tweenHandle.GetValue();
    if (!tween) {
        return;
    }
    // Subscribed before the push, so an event raised during the push already reaches the runner's
    // lists.
    ForwardEvents(*tween);
    Engine::Ref<TweenRunner> self(this);
    tween->NewLoopStarted().Subscribe([self](ITween& t) {
        if (TweenRunner* runner = self.Get()) {
            runner->_newLoopCallback.Raise(t);
        }
    });
    ForwardCompleted(*tween);
    _tweenHandle.Push(_updateType);
    // A full engine drops the tween; then there is nothing that played.
    if (ITween* played = _tweenHandle.Value()) {
        RaisePlayed(*played);
    }
}

} // namespace Tavrin::Tweening::Runtime

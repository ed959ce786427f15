/*
 * Declares the runner for a single tween, adding a source choice, optional base data and a
 * new-loop event to the shared runner behaviour. Settings feed two stages: the source and its
 * modules are read by Init into the cache, while base data is read again for each tween built. The
 * handle kept here is what the base class stops, pauses and resets.
 */
#pragma once

#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/TweenModulesCache.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/InlineTween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"

namespace Tavrin::Tweening::Runtime {

class TweenObject;

// Plays one authored tween: a shared tween object's or the runner's own inline one.
class TweenRunner final : public TweenRunnerBase {
public:
    enum class TweenSourceType : int {
        TweenObject = 0,
        InlineTween = 1,
    };

    TweenSourceType GetSourceType() const { return _tweenSource; }
    void SetSourceType(TweenSourceType source) { _tweenSource = source; }
    TweenObject* GetTweenObject() const { return _tweenObject; }
    // Stores the pointer only; the cached modules follow at the next Init.
    void SetTweenObject(TweenObject* tweenObject) { _tweenObject = tweenObject; }
    bool OverrideBaseData() const { return _overrideBaseData; }
    void SetOverrideBaseData(bool overrideBaseData) { _overrideBaseData = overrideBaseData; }
    const BaseTweenData& OverridedBaseData() const { return _baseData; }
    void SetOverridedBaseData(const BaseTweenData& data) { _baseData = data; }
    const BaseTweenData& InlineBaseData() const { return _inlineTween.BaseData(); }
    // Takes effect with the next tween built from the inline source, with no new Init, since base
    // data is not taken from the cache.
    void SetInlineBaseData(const BaseTweenData& data) { _inlineTween.SetBaseData(data); }
    TweenCallback& TweenNewLoopStarted() { return _newLoopCallback; }
    const TweenHandle& GetTweenHandle() const { return _tweenHandle; }

    void Init() override;
    std::unique_ptr<ITweenHandle> ConstructTween() override;
    ITweenHandle& GetHandle() override { return _tweenHandle; }
    using TweenRunnerBase::GetHandle;

    static void Reflect(Engine::TypeBuilder<TweenRunner>& type);

protected:
    void Run_Internal() override;

private:
    TweenHandle ConstructTweenHandle();

    TweenSourceType _tweenSource = TweenSourceType::TweenObject;
    TweenObject* _tweenObject = nullptr;
    InlineTween _inlineTween = InlineTween::Default();
    // Consulted only for the TweenObject source; an inline tween uses its own base data.
    bool _overrideBaseData = false;
    BaseTweenData _baseData = BaseTweenData::Default();
    TweenCallback _newLoopCallback;

    // Starts as an empty handle so that Stop or ResetValues before the first run has an object to
    // call.
    TweenHandle _tweenHandle = TweenHandle::Empty();
    TweenModulesCache _tweenModulesCache;
};

} // namespace Tavrin::Tweening::Runtime

/*
 * Declares the runner that plays several tweens as one sequence, taken from a list of tween
 * objects, a shared sequence object or an inline list. Whichever source is selected, the base
 * class controls the whole sequence through the single handle kept here. The source fields and the
 * cache list are tied by index, and only Init brings them back in step.
 */
#pragma once

#include <vector>

#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/TweenModulesCache.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/InlineTween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenSequenceHandle.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenRunnerBase.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/SequenceMode.h"

namespace Tavrin::Tweening::Runtime {

class TweenObject;
class TweenSequenceObject;

// Plays a sequence of authored tweens: tween objects, a shared sequence object, or its own list.
class TweenSequenceRunner final : public TweenRunnerBase {
public:
    enum class TweenSourceType : int {
        TweenObjects = 0,
        SequenceObject = 1,
        InlineTween = 2,
    };

    TweenSourceType GetSourceType() const { return _tweenSourceType; }
    void SetSourceType(TweenSourceType source) { _tweenSourceType = source; }
    const std::vector<TweenObject*>& TweenObjects() const { return _tweenObjects; }
    // Replaces the list without touching the caches; Init has to run before the next build so that
    // the indices match the new entries.
    void SetTweenObjects(std::vector<TweenObject*> tweenObjects) { _tweenObjects = std::move(tweenObjects); }
    TweenSequenceObject* GetTweenSequenceObject() const { return _tweenSequenceObject; }
    void SetTweenSequenceObject(TweenSequenceObject* sequenceObject) {
        _tweenSequenceObject = sequenceObject;
    }
    SequenceMode GetSequenceMode() const { return _sequenceMode; }
    // Has no effect while a sequence object is the source and is set, since that object's mode is
    // used.
    void SetSequenceMode(SequenceMode mode) { _sequenceMode = mode; }
    const TweenSequenceHandle& GetSequenceHandle() const { return _tweenSequenceHandle; }

    void Init() override;
    std::unique_ptr<ITweenHandle> ConstructTween() override;
    ITweenHandle& GetHandle() override { return _tweenSequenceHandle; }
    using TweenRunnerBase::GetHandle;

    static void Reflect(Engine::TypeBuilder<TweenSequenceRunner>& type);

protected:
    void Run_Internal() override;

private:
    TweenSequenceHandle ConstructSequence();

    TweenSourceType _tweenSourceType = TweenSourceType::TweenObjects;
    TweenSequenceObject* _tweenSequenceObject = nullptr;
    std::vector<TweenObject*> _tweenObjects;
    std::vector<InlineTween> _inlineTweens = InlineTween::DefaultArray();
    SequenceMode _sequenceMode = SequenceMode::Parallel;

    // Empty until the first run, so the base class controls have a handle to act on from the
    // start.
    TweenSequenceHandle _tweenSequenceHandle = TweenSequenceHandle::Empty();
    // One cache per source entry, in source order.
    std::vector<TweenModulesCache> _tweenModuelsCache;
};

} // namespace Tavrin::Tweening::Runtime

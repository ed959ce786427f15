/*
 * Builds a sequence out of several authored tweens and plays it with the runner's events attached.
 * Init makes a list of module caches for the selected source, and ConstructSequence walks the same
 * source, pairing entry i with cache i. Both must therefore see the same list: after changing the
 * source or its entries, run Init again before building. Run_Internal then subscribes the event
 * lists and pushes the result.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Runners/TweenSequenceRunner.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/TweenObject.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/TweenSequenceObject.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/TweenSequence.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(TweenSequenceRunner::TweenSourceType) {
    type.Name("Tavrin.Tweening.Runtime.TweenSequenceRunner.TweenSourceType")
        .Module("Tavrin.Tweening.Runtime")
        .Value("TweenObjects", TweenSequenceRunner::TweenSourceType::TweenObjects)
        .Value("SequenceObject", TweenSequenceRunner::TweenSourceType::SequenceObject)
        .Value("InlineTween", TweenSequenceRunner::TweenSourceType::InlineTween);
}

void TweenSequenceRunner::Reflect(Engine::TypeBuilder<TweenSequenceRunner>& type) {
    type.Name("Tavrin.Tweening.Runtime.TweenSequenceRunner")
        .Module("Tavrin.Tweening.Runtime")
        .Base<TweenRunnerBase>()
        .Field("_tweenSourceType", &TweenSequenceRunner::_tweenSourceType)
        .Field("_tweenSequenceObject", &TweenSequenceRunner::_tweenSequenceObject)
        .Field("_tweenObjects", &TweenSequenceRunner::_tweenObjects)
        .Field("_inlineTweens", &TweenSequenceRunner::_inlineTweens)
        .Field("_sequenceMode", &TweenSequenceRunner::_sequenceMode);
}
ENGINE_REFLECT_MEMBER(TweenSequenceRunner);

void TweenSequenceRunner::Init() {
    TweenRunnerBase::Init();
    switch (_tweenSourceType) {
    case TweenSourceType::InlineTween:
        _tweenModuelsCache = TweenModulesCache::FromSequence(std::span<const InlineTween>(_inlineTweens));
        break;
    case TweenSourceType::SequenceObject:
        // Cleared first, so that a runner without a sequence object does not keep the caches of an
        // earlier source.
        _tweenModuelsCache.clear();
        if (_tweenSequenceObject) {
            _tweenModuelsCache = TweenModulesCache::FromSequence(
                std::span<const InlineTween>(_tweenSequenceObject->InlineTweens()));
        }
        break;
    case TweenSourceType::TweenObjects:
        _tweenModuelsCache = TweenModulesCache::FromSequence(std::span<TweenObject* const>(_tweenObjects));
        break;
    }
}

TweenSequenceHandle TweenSequenceRunner::ConstructSequence() {
    // The index is the entry's place in the source, not in the sequence. With three entries and
    // the middle one disabled, caches 0 and 2 are used and two tweens are appended.
    auto append = [this](TweenSequenceHandle& sequence, std::size_t index, const InlineTween& tween) {
        if (tween.EnabledInSequence()) {
            // The checked at() throws std::out_of_range when the source has more entries than Init
            // made caches for.
            sequence.Append(_tweenModuelsCache.at(index).CreateTween(tween.BaseData(), _blackboard));
        }
    };
    switch (_tweenSourceType) {
    case TweenSourceType::InlineTween: {
        TweenSequenceHandle sequence = TweenSequence::Create(_sequenceMode);
        for (std::size_t i = 0; i < _inlineTweens.size(); ++i) {
            append(sequence, i, _inlineTweens[i]);
        }
        return sequence;
    }
    case TweenSourceType::SequenceObject: {
        // Without a sequence object there is nothing to play: the push reports the empty sequence.
        TweenSequenceHandle sequence = TweenSequence::Create(
            _tweenSequenceObject ? _tweenSequenceObject->GetSequenceMode() : _sequenceMode);
        if (_tweenSequenceObject) {
            const auto& tweens = _tweenSequenceObject->InlineTweens();
            for (std::size_t i = 0; i < tweens.size(); ++i) {
                append(sequence, i, tweens[i]);
            }
        }
        return sequence;
    }
    case TweenSourceType::TweenObjects: {
        TweenSequenceHandle sequence = TweenSequence::Create(_sequenceMode);
        for (std::size_t i = 0; i < _tweenObjects.size(); ++i) {
            // An unset slot is skipped but still counts, so the entries after it keep their own
            // cache index.
            if (_tweenObjects[i]) {
                append(sequence, i, _tweenObjects[i]->GetInlineTween());
            }
        }
        return sequence;
    }
    }
    // Reached when the stored number matches no enumerator, such as 3. Init has no such check and
    // leaves the caches as they were.
    throw Engine::OutOfRangeError(
        fmt::format("_tweenSourceType: {0} is not a tween source", static_cast<int>(_tweenSourceType)));
}

// Returns a fresh sequence with no event lists attached and leaves _tweenSequenceHandle alone, so
// the runner's own playback is not affected.
std::unique_ptr<ITweenHandle> TweenSequenceRunner::ConstructTween() {
    return std::make_unique<TweenSequenceHandle>(ConstructSequence());
}

void TweenSequenceRunner::Run_Internal() {
    _tweenSequenceHandle = ConstructSequence();
    // There is no early return for an empty handle as in TweenRunner: each branch that returns
    // starts from TweenSequence::Create, even if nothing is appended afterwards.
    TweenSequence& sequence = *_tweenSequenceHandle.GetValue();
    // Both subscriptions come before the push, so events raised while pushing are forwarded as
    // well.
    ForwardEvents(sequence);
    ForwardCompleted(sequence);
    _tweenSequenceHandle.Push(_updateType);
    // Read again after the push instead of reusing the reference above, because the handle may no
    // longer have a value; the played event is then not raised.
    if (ITween* played = _tweenSequenceHandle.Value()) {
        RaisePlayed(*played);
    }
}

} // namespace Tavrin::Tweening::Runtime

/*
 * Declares a tween made of other tweens, which an engine can drive through the ITween interface
 * like a single one. Sequences are made through Create, which returns a handle; members can be
 * added until the push. Two indices track the member whose turn it is and the longest one, and the
 * mode decides which of them governs the end.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "Framework/2_Modules/1_Tweening/Runtime/Core/ITween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenSequenceHandle.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/SequenceMode.h"

namespace Tavrin::Tweening::Runtime {

// Tweens driven as one: one after another, or all at once until the longest has finished. The
// sequence owns its members.
class TweenSequence final : public ITween {
    // Private, so make_shared can use the public constructor while outside code cannot name the
    // argument it needs.
    struct Token {};

public:
    // The given handles keep their holds on the tweens.
    static TweenSequenceHandle Create(const std::vector<TweenHandle>& tweens,
                                      SequenceMode mode = SequenceMode::Sequential);
    static TweenSequenceHandle Create(SequenceMode mode, std::initializer_list<TweenHandle> tweens);
    static TweenSequenceHandle Create(SequenceMode mode);

    TweenSequence(Token, SequenceMode mode);

    TweenCallbackEvent& Started() override { return m_startedEvent; }
    TweenCallbackEvent& Completed() override { return m_completedEvent; }
    TweenCallbackEvent& Updated() override { return m_updatedEvent; }
    // Not part of the overrides above, so it is reached through the sequence type itself.
    TweenPauseEvent& PauseChanged() { return m_pauseChangedEvent; }

    bool IsCompleted() const override;
    void Update(float scaledDelta, float unscaledDelta) override;
    void SetPause(bool isPaused) override;
    void Stop(bool invokeCallbacks = false) override;
    void ResetValues() override;
    void Complete() override;
    void Push(UpdateType updateType) override;
    void Dispose() override;

    SequenceMode Mode() const { return _mode; }
    int Count() const { return static_cast<int>(_tweens.size()); }
    // A bad index throws std::out_of_range; a negative one does too, because the cast turns it
    // into a huge value.
    Tween& Member(int index) const { return *_tweens.at(static_cast<std::size_t>(index)); }
    int CurrentTweenIndex() const { return _currentTweenIndex; }
    int LongestTweenIndex() const { return _longestTweenIndex; }

private:
    // Lets the handle reach the private Append.
    friend class TweenSequenceHandle;

    void Append(TweenHandle& handle);
    void UpdateLongestTweenIndex(int index);

    SequenceMode _mode;
    // Shared ownership, because handles may hold the same tweens.
    std::vector<std::shared_ptr<Tween>> _tweens;
    // It is -1 until Push sets it to 0, and it moves on only in sequential mode.
    int _currentTweenIndex = -1;
    // It is -1 while there are no members.
    int _longestTweenIndex = -1;
    // Makes Update raise the started event just once.
    bool _started = false;

    TweenCallbackEvent m_startedEvent;
    TweenCallbackEvent m_updatedEvent;
    TweenPauseEvent m_pauseChangedEvent;
    TweenCallbackEvent m_completedEvent;
};

} // namespace Tavrin::Tweening::Runtime

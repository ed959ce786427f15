/*
 * Drives a list of tweens as a single tween. Create and Append gather the members and track the
 * longest, Push hands the sequence to an engine, and Update then passes the time steps on to the
 * members. In sequential mode one member is stepped per update; in parallel mode all unfinished
 * ones are, and the longest decides the end. The end goes through Stop, which also stops members
 * still running and raises the completed event.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Sequences/TweenSequence.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweeningUtil.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(SequenceMode) {
    type.Name("Tavrin.Tweening.Runtime.SequenceMode")
        .Module("Tavrin.Tweening.Runtime")
        .Value("Sequential", SequenceMode::Sequential)
        .Value("Parallel", SequenceMode::Parallel);
}

// A handle without a live tween throws, and the partly filled sequence is then freed. An empty
// list is accepted here, but Push refuses it unless members are appended first.
TweenSequenceHandle TweenSequence::Create(const std::vector<TweenHandle>& tweens, SequenceMode mode) {
    auto sequence = std::make_shared<TweenSequence>(Token{}, mode);
    for (const TweenHandle& handle : tweens) {
        std::shared_ptr<Tween> tween = handle.Lock();
        if (!tween) {
            throw Engine::NullReferenceError("A sequence member handle has no live tween.");
        }
        sequence->_tweens.push_back(std::move(tween));
    }
    for (int i = 0; i < sequence->Count(); ++i) {
        sequence->UpdateLongestTweenIndex(i);
    }
    return TweenSequenceHandle(std::move(sequence));
}

TweenSequenceHandle TweenSequence::Create(SequenceMode mode, std::initializer_list<TweenHandle> tweens) {
    return Create(std::vector<TweenHandle>(tweens), mode);
}

TweenSequenceHandle TweenSequence::Create(SequenceMode mode) {
    return Create(std::vector<TweenHandle>{}, mode);
}

TweenSequence::TweenSequence(Token, SequenceMode mode) : _mode(mode) {}

// After the push this only logs an error and leaves the handle untouched, while a handle without a
// live tween throws.
void TweenSequence::Append(TweenHandle& handle) {
    if (m_pushed) {
        TweeningUtil::Log("Cannot Append Tween if TweenSequence already pushed.", Engine::LogType::Error);
        return;
    }
    // This local reference keeps the tween alive while the handle gives up its own.
    std::shared_ptr<Tween> tween = handle.Lock();
    if (!tween) {
        throw Engine::NullReferenceError("The appended handle has no live tween.");
    }
    // A handle that no longer holds its tween has pushed it elsewhere: refuse it before it is
    // taken, so that no tween is driven twice.
    handle.DisposeStrongReference();
    _tweens.push_back(std::move(tween));
    UpdateLongestTweenIndex(Count() - 1);
}

// The comparison is strict, so the first of equally long members wins: durations 1, 3, 3 give
// index 0, then 1, and it stays 1.
void TweenSequence::UpdateLongestTweenIndex(int index) {
    if (_longestTweenIndex < 0) {
        _longestTweenIndex = index;
        return;
    }
    if (Member(index).MaxDuration() > Member(_longestTweenIndex).MaxDuration()) {
        _longestTweenIndex = index;
    }
}

// Needs at least one member and works once per sequence; otherwise it throws before anything is
// changed.
void TweenSequence::Push(UpdateType updateType) {
    if (m_pushed) {
        throw Engine::InvalidOperationError("TweenSequence already pushed.");
    }
    if (_tweens.empty()) {
        throw Engine::InvalidOperationError("TweenSequence cannot start without tweens!");
    }
    _currentTweenIndex = 0;
    // Members are marked as pushed but not given to an engine themselves, since Update steps them.
    for (auto& tween : _tweens) {
        tween->MarkPushed();
    }
    TweenEngines::GetEngine(updateType).Push(shared_from_this());
    m_pushed = true;
}

void TweenSequence::Update(float scaledDelta, float unscaledDelta) {
    if (!_started) {
        _started = true;
        m_startedEvent.Raise(*this);
    }
    // Without members only the started event is raised, never the updated or completed one.
    if (_tweens.empty()) {
        return;
    }
    bool done = false;
    if (_mode == SequenceMode::Parallel) {
        for (std::size_t i = 0; i < _tweens.size(); ++i) {
            Tween& tween = *_tweens[i];
            if (!tween.Stopped()) {
                tween.Update(scaledDelta, unscaledDelta);
            }
        }
        // Members other than the longest that still run at this point are stopped by Stop below.
        done = Member(_longestTweenIndex).Stopped();
    } else {
        if (_currentTweenIndex < 0) {
            _currentTweenIndex = 0;
        }
        // Time left over when a member ends is not carried on: the next member gets its first step
        // in the next update.
        Tween& current = Member(_currentTweenIndex);
        current.Update(scaledDelta, unscaledDelta);
        if (current.Stopped()) {
            // Members that finished before their turn (a completed sequence) are passed over, so
            // the sequence reaches its end instead of stalling one step per member.
            int next = _currentTweenIndex + 1;
            // With four members, if 0 stops now while 1 and 2 have already stopped, the index
            // moves straight to 3. If 3 has stopped too, the index is set to 3 and the sequence is
            // done.
            while (next < Count() && Member(next).Stopped()) {
                ++next;
            }
            if (next < Count()) {
                _currentTweenIndex = next;
            } else {
                _currentTweenIndex = Count() - 1;
                done = true;
            }
        }
    }
    // Raised before Stop, so listeners get the last update ahead of the completion.
    m_updatedEvent.Raise(*this);
    if (done) {
        Stop(true);
    }
}

// Judged by one member: the last in sequential mode, the longest in parallel mode. The empty case
// is answered first because back() needs an element.
bool TweenSequence::IsCompleted() const {
    if (_tweens.empty()) {
        return false;
    }
    if (_mode == SequenceMode::Sequential) {
        return _tweens.back()->IsCompleted();
    }
    return Member(_longestTweenIndex).IsCompleted();
}

void TweenSequence::Stop(bool invokeCallbacks) {
    if (m_stopped) {
        return;
    }
    // Set before the members are stopped, so a callback that calls Stop again returns at once and
    // completion is raised no more than once.
    m_stopped = true;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tween& tween = *_tweens[i];
        if (!tween.Stopped()) {
            tween.Stop(invokeCallbacks);
        }
    }
    if (invokeCallbacks) {
        m_completedEvent.Raise(*this);
    }
}

// Setting the same state again raises no event. The flag belongs to the sequence; the members are
// left as they are.
void TweenSequence::SetPause(bool isPaused) {
    if (m_paused == isPaused) {
        return;
    }
    m_paused = isPaused;
    m_pauseChangedEvent.Raise(*this, isPaused);
}

void TweenSequence::ResetValues() {
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        _tweens[i]->ResetValues();
    }
}

// Members complete in list order, so where two write the same target the later one's value stays.
// The sequence does not stop itself here; its next Update finds the members finished and ends it.
void TweenSequence::Complete() {
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        _tweens[i]->Complete();
    }
}

void TweenSequence::Dispose() {
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        _tweens[i]->Dispose();
    }
}

} // namespace Tavrin::Tweening::Runtime

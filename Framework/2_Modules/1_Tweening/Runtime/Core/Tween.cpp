/*
 * Runs a tween's clock through delay, loops and end, and hands the eased progress to its modules.
 * Setup comes first: modules are accepted until Push gives the tween to an engine. Update then
 * does the work of a step in a fixed order: delay and Started, clock, loop end, modules, Updated,
 * Completed. Time and duration are reached through m_clock, which may point into an engine's slot,
 * and the methods here that change how the next step must run clear its plain flag. Release hands
 * the modules back once, from Dispose or the destructor.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Pooling/ObjectPool.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweeningUtil.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ITweenModule.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(LoopType) {
    type.Name("Tavrin.Tweening.Runtime.LoopType")
        .Module("Tavrin.Tweening.Runtime")
        .Value("None", LoopType::None)
        .Value("PingPong", LoopType::PingPong)
        .Value("Repeat", LoopType::Repeat);
}

namespace {
using ModuleListPool = Engine::ListPool<ITweenModule*>;

// Stands for endless looping: the constructor turns a negative loop count into this value.
constexpr int LargestLoopCount = std::numeric_limits<int>::max();
constexpr float LargestDelta = std::numeric_limits<float>::max();
} // namespace

TweenHandle Tween::Create(float duration) {
    return Create(duration, 0.0f);
}

TweenHandle Tween::Create(float duration, float delay) {
    // The loop count has no effect while the type is None; if a looping type is set later, the
    // tween repeats without a practical end.
    return TweenHandle(std::make_shared<Tween>(Token{}, duration, delay, LargestLoopCount, LoopType::None,
                                               TweenDelegates::Ease(&Easing::Linear), false));
}

// m_tweenStartTriggered is initialised from m_delayEnded, so the header must keep declaring
// m_delayEnded first. Without a delay both are true and the first Update raises Started; with one,
// Started waits for the delay to end.
Tween::Tween(Token, float duration, float delay, int maxLoopCount, LoopType loopType,
             TweenDelegates::Ease ease, bool ignoreTimescale)
    : m_loopType(loopType), m_ignoreTimescale(ignoreTimescale), m_delayEnded(delay <= 0),
      m_tweenStartTriggered(m_delayEnded),
      m_ease(ease ? std::move(ease) : TweenDelegates::Ease(&Easing::Linear)),
      m_maxLoopCount(maxLoopCount < 0 ? LargestLoopCount : maxLoopCount), m_delay(delay) {
    m_ownClock.duration = duration;
}

Tween::~Tween() {
    if (!m_disposed) {
        // A destructor is noexcept by default, so an exception leaving it would end the program.
        try {
            Release();
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        }
    }
}

float Tween::RawProgress() const {
    // Loops of no (or negative) length are over as soon as they are entered.
    if (m_clock->duration <= 0) {
        return m_zeroLoopEnded ? 1.0f : 0.0f;
    }
    // The clamp absorbs the last step's overshoot: with a duration of 2, time 0.5 gives 0.25 and
    // time 2.1 gives 1.
    return std::clamp(m_clock->time / m_clock->duration, 0.0f, 1.0f);
}

// For a positive duration, time / duration >= 1 exactly when time >= duration, so the end tests
// compare instead of dividing.
bool Tween::IsCompleted() const {
    // Speaks of the current loop, not the whole tween: Update clears the flag and the time when a
    // further loop begins.
    if (m_clock->duration <= 0) {
        return m_zeroLoopEnded;
    }
    return m_clock->time >= m_clock->duration;
}

// A null ease target means a callable that is not a plain function; such a tween takes the full
// Update, as does one with two or more modules.
bool Tween::PlainStepReady() const {
    return !m_stopped && m_pushed && !m_paused && !m_disposed && m_delayEnded && !m_tweenStartTriggered &&
           m_clock->duration > 0 && m_updatedEvent.Count() == 0 && m_ease.Target() != nullptr &&
           m_moduleCount <= 1;
}

float Tween::MaxDuration() const {
    if (m_loopType == LoopType::None) {
        return m_delay + m_clock->duration;
    }
    // The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
    return m_delay + m_clock->duration * static_cast<float>(m_maxLoopCount);
}

void Tween::AddModule(ITweenModule* module) {
    if (!module) {
        throw Engine::ArgumentNullError("module");
    }
    if (m_pushed || m_disposed) {
        TweeningUtil::Log("Cannot AddModule module if Tween already pushed.", Engine::LogType::Error);
        // Nobody else will hand the refused module back.
        module->Dispose();
        return;
    }
    // Activated before it is stored, so the module is not yet in the list while its Activate runs.
    module->Activate(*this);
    if (m_moduleCount == 0) {
        m_prefetchHint = module;
    }
    if (!m_moreModules && m_moduleCount < InlineModules) {
        m_inlineModules[m_moduleCount++] = module;
        return;
    }
    // The third module moves the first two into the pooled list. From then on ModuleAt reads only
    // that list, and its size must match m_moduleCount.
    if (!m_moreModules) {
        m_moreModules = ModuleListPool::Get();
        m_moreModules->assign(m_inlineModules, m_inlineModules + m_moduleCount);
    }
    m_moreModules->push_back(module);
    ++m_moduleCount;
}

void Tween::SetEase(TweenDelegates::Ease ease) {
    m_clock->plain = false;
    // An empty ease would have nothing to call in Progress, so linear takes its place.
    m_ease = ease ? std::move(ease) : TweenDelegates::Ease(&Easing::Linear);
}

void Tween::Push(UpdateType updateType) {
    if (m_pushed) {
        TweeningUtil::Log("Tween already pushed.", Engine::LogType::Error);
        return;
    }
    ITweenEngine& engine = TweenEngines::GetEngine(updateType);
    // shared_from_this needs a shared_ptr owner, which the Create factories provide. The flag is
    // set only after the engine returns, so a throwing Push leaves the tween unpushed.
    engine.Push(shared_from_this());
    m_pushed = true;
}

void Tween::Update(float scaledDelta, float unscaledDelta) {
    TweenClock& clock = *m_clock;
    // The engine judges the next step again after this one.
    clock.plain = false;
    if (m_stopped) {
        return;
    }
    const float delta = m_ignoreTimescale ? unscaledDelta : scaledDelta;

    // The start flag is cleared before Started is raised, so a listener that completes the tween
    // from inside Started does not raise it again.
    if (!m_delayEnded) {
        // The step that ends the delay also moves the clock by its whole delta. With delay 0.5 and
        // steps of 0.2, the third step raises Started and leaves the time at 0.2.
        m_currentDelay += delta;
        if (m_currentDelay < m_delay) {
            return;
        }
        m_delayEnded = true;
        m_tweenStartTriggered = false;
        m_startedEvent.Raise(*this);
    } else if (m_tweenStartTriggered) {
        m_tweenStartTriggered = false;
        m_startedEvent.Raise(*this);
    }

    clock.time += delta;

    bool reachedEnd;
    if (clock.duration <= 0) {
        reachedEnd = true;
        m_zeroLoopEnded = true;
    } else {
        reachedEnd = clock.time >= clock.duration;
    }

    bool lastLoopEnded = false;
    if (reachedEnd) {
        // The count starts at 1 for the first run. With a maximum of 3, runs 1 and 2 go on and the
        // end of run 3 is the last.
        const bool last = m_loopType == LoopType::None || m_currentLoopCount >= m_maxLoopCount;
        const bool reactivate = !last && m_loopType != LoopType::PingPong;
        // By index: a module's own code may add modules to a tween that is not pushed yet.
        for (int i = 0; i < m_moduleCount; ++i) {
            ITweenModule* module = ModuleAt(i);
            // Brings each module to the loop's end before OnLoopCompleted, since the previous step
            // stopped short of it.
            module->OnUpdate(std::clamp(Progress(), 0.0f, 1.0f));
            module->OnLoopCompleted();
            if (reactivate && module->RelativeValues()) {
                module->Activate(*this);
            }
        }
        if (last) {
            lastLoopEnded = true;
        } else {
            if (m_loopType == LoopType::PingPong) {
                // Progress now reads 1 - raw, so the reset time of 0 gives 1 and the way back
                // begins where the last run ended, without a jump.
                clock.direction = static_cast<std::int8_t>(-clock.direction);
            }
            clock.time = 0;
            m_zeroLoopEnded = false;
            ++m_currentLoopCount;
            m_newLoopEvent.Raise(*this);
        }
    }

    // Runs after the loop handling, so in a step that began a new loop the modules end on that
    // loop's starting progress.
    if (m_moduleCount != 0) {
        const float progress = Progress();
        for (int i = 0; i < m_moduleCount; ++i) {
            ModuleAt(i)->OnUpdate(progress);
        }
    }

    m_updatedEvent.Raise(*this);

    // An Updated listener may have called Stop, which raises Completed itself if asked; the test
    // keeps it from being raised twice.
    if (lastLoopEnded && !m_stopped) {
        m_stopped = true;
        m_completedEvent.Raise(*this);
    }
}

void Tween::SetPause(bool isPaused) {
    if (m_paused == isPaused) {
        return;
    }
    m_paused = isPaused;
    m_clock->plain = false;
    m_pauseChangedEvent.Raise(*this, isPaused);
}

void Tween::Stop(bool invokeCallbacks) {
    if (m_stopped) {
        return;
    }
    // Set before the event, so a listener that calls Stop again returns at once.
    m_stopped = true;
    m_clock->plain = false;
    if (invokeCallbacks) {
        m_completedEvent.Raise(*this);
    }
}

void Tween::ResetValues() {
    for (int i = 0; i < m_moduleCount; ++i) {
        // Passes 0 directly, past ease and direction; clock and loop count stay as they are.
        ModuleAt(i)->OnUpdate(0.0f);
    }
}

void Tween::Complete() {
    // Fills the delay so that a waiting tween still raises Started, then lets Update carry out the
    // end in its usual order.
    m_currentDelay = m_delay;
    m_clock->time = m_clock->duration;
    Update(LargestDelta, LargestDelta);
}

void Tween::Dispose() {
    if (m_disposed) {
        Engine::Log::Error("Tween.Dispose() called multiple times");
        return;
    }
    Release();
}

void Tween::Release() {
    // Set first, so a Dispose call made by a module during the release is refused instead of
    // releasing again.
    m_disposed = true;
    m_clock->plain = false;
    m_prefetchHint = nullptr;
    // Taken off the tween first: a module's release cannot reach a half-released list.
    static_assert(InlineModules == 2);
    ITweenModule* inlineModules[InlineModules] = {m_inlineModules[0], m_inlineModules[1]};
    const int count = m_moduleCount;
    std::vector<ITweenModule*>* more = m_moreModules;
    m_moduleCount = 0;
    m_moreModules = nullptr;
    if (more) {
        for (ITweenModule* module : *more) {
            module->Dispose();
        }
        ModuleListPool::Release(more);
        // The list already held the first two modules; going on would dispose them a second time.
        return;
    }
    for (int i = 0; i < count; ++i) {
        inlineModules[i]->Dispose();
    }
}

} // namespace Tavrin::Tweening::Runtime

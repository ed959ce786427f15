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
using ModuleList = std::vector<ITweenModule*>;
using ModuleListPool = Engine::ListPool<ITweenModule*>;

constexpr int LargestLoopCount = std::numeric_limits<int>::max();
constexpr float LargestDelta = std::numeric_limits<float>::max();

const ModuleList& NoModules() {
    static const ModuleList none;
    return none;
}
} // namespace

TweenHandle Tween::Create(float duration) {
    return Create(duration, 0.0f);
}

TweenHandle Tween::Create(float duration, float delay) {
    return TweenHandle(std::make_shared<Tween>(Token{}, duration, delay, LargestLoopCount, LoopType::None,
                                               TweenDelegates::Ease(&Easing::Linear), false));
}

Tween::Tween(Token, float duration, float delay, int maxLoopCount, LoopType loopType,
             TweenDelegates::Ease ease, bool ignoreTimescale)
    : m_modules(ModuleListPool::Get()), m_loopType(loopType),
      m_maxLoopCount(maxLoopCount < 0 ? LargestLoopCount : maxLoopCount), m_ignoreTimescale(ignoreTimescale),
      m_delay(delay), m_delayEnded(delay <= 0), m_tweenStartTriggered(m_delayEnded), m_duration(duration),
      m_ease(ease ? std::move(ease) : TweenDelegates::Ease(&Easing::Linear)) {}

Tween::~Tween() {
    if (!m_disposed) {
        try {
            Release();
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        }
    }
}

const std::vector<ITweenModule*>& Tween::Modules() const {
    return m_modules ? *m_modules : NoModules();
}

float Tween::RawProgress() const {
    // Loops of no (or negative) length are over as soon as they are entered.
    if (m_duration <= 0) {
        return m_zeroLoopEnded ? 1.0f : 0.0f;
    }
    return std::clamp(m_time / m_duration, 0.0f, 1.0f);
}

bool Tween::IsCompleted() const {
    if (m_duration <= 0) {
        return m_zeroLoopEnded;
    }
    return RawProgress() >= 1.0f;
}

float Tween::MaxDuration() const {
    if (m_loopType == LoopType::None) {
        return m_delay + m_duration;
    }
    return m_delay + m_duration * static_cast<float>(m_maxLoopCount);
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
    module->Activate(*this);
    m_modules->push_back(module);
}

void Tween::SetEase(TweenDelegates::Ease ease) {
    m_ease = ease ? std::move(ease) : TweenDelegates::Ease(&Easing::Linear);
}

void Tween::Push(UpdateType updateType) {
    if (m_pushed) {
        TweeningUtil::Log("Tween already pushed.", Engine::LogType::Error);
        return;
    }
    ITweenEngine& engine = TweenEngines::GetEngine(updateType);
    engine.Push(shared_from_this());
    m_pushed = true;
}

void Tween::Update(float scaledDelta, float unscaledDelta) {
    if (m_stopped) {
        return;
    }
    const float delta = m_ignoreTimescale ? unscaledDelta : scaledDelta;

    // The start flag is cleared before Started is raised, so a listener that completes the tween
    // from inside Started does not raise it again.
    if (!m_delayEnded) {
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

    m_time += delta;

    bool reachedEnd;
    if (m_duration <= 0) {
        reachedEnd = true;
        m_zeroLoopEnded = true;
    } else {
        reachedEnd = std::min(m_time / m_duration, 1.0f) >= 1.0f;
    }

    bool lastLoopEnded = false;
    if (reachedEnd) {
        const bool last = m_loopType == LoopType::None || m_currentLoopCount >= m_maxLoopCount;
        const bool reactivate = !last && m_loopType != LoopType::PingPong;
        const ModuleList& modules = Modules();
        for (std::size_t i = 0; i < modules.size(); ++i) {
            ITweenModule* module = modules[i];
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
                m_direction = -m_direction;
            }
            m_time = 0;
            m_zeroLoopEnded = false;
            ++m_currentLoopCount;
            m_newLoopEvent.Raise(*this);
        }
    }

    {
        const ModuleList& modules = Modules();
        if (!modules.empty()) {
            const float progress = Progress();
            for (std::size_t i = 0; i < modules.size(); ++i) {
                modules[i]->OnUpdate(progress);
            }
        }
    }

    m_updatedEvent.Raise(*this);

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
    m_pauseChangedEvent.Raise(*this, isPaused);
}

void Tween::Stop(bool invokeCallbacks) {
    if (m_stopped) {
        return;
    }
    m_stopped = true;
    if (invokeCallbacks) {
        m_completedEvent.Raise(*this);
    }
}

void Tween::ResetValues() {
    const ModuleList& modules = Modules();
    for (std::size_t i = 0; i < modules.size(); ++i) {
        modules[i]->OnUpdate(0.0f);
    }
}

void Tween::Complete() {
    m_currentDelay = m_delay;
    m_time = m_duration;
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
    m_disposed = true;
    ModuleList* modules = m_modules;
    m_modules = nullptr;
    if (!modules) {
        return;
    }
    for (ITweenModule* module : *modules) {
        module->Dispose();
    }
    ModuleListPool::Release(modules);
}

} // namespace Tavrin::Tweening::Runtime

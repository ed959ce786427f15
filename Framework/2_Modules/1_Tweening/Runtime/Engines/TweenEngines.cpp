#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Startup.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/ITween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweeningUtil.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/GuardTween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/SegmentedEngine.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Settings/TweeningProjectSettings.h"

namespace Tavrin::Tweening::Runtime {

ENGINE_REFLECT(UpdateType) {
    type.Name("Tavrin.Tweening.Runtime.UpdateType")
        .Module("Tavrin.Tweening.Runtime")
        .Value("Update", UpdateType::Update)
        .Value("FixedUpdate", UpdateType::FixedUpdate)
        .Value("LateUpdate", UpdateType::LateUpdate)
        .Value("Segmented", UpdateType::Segmented);
}
ENGINE_REFLECT(TweenEngines::EngineBase) {
    type.Name("Tavrin.Tweening.Runtime.TweenEngines.EngineBase")
        .Module("Tavrin.Tweening.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT(TweenEngines::UpdateEngine) {
    type.Name("Tavrin.Tweening.Runtime.TweenEngines.UpdateEngine")
        .Module("Tavrin.Tweening.Runtime")
        .Base<TweenEngines::EngineBase>();
}
ENGINE_REFLECT(TweenEngines::FixedUpdateEngine) {
    type.Name("Tavrin.Tweening.Runtime.TweenEngines.FixedUpdateEngine")
        .Module("Tavrin.Tweening.Runtime")
        .Base<TweenEngines::EngineBase>();
}
ENGINE_REFLECT(TweenEngines::LateUpdateEngine) {
    type.Name("Tavrin.Tweening.Runtime.TweenEngines.LateUpdateEngine")
        .Module("Tavrin.Tweening.Runtime")
        .Base<TweenEngines::EngineBase>();
}

const char* ToString(UpdateType type) {
    switch (type) {
    case UpdateType::Update:
        return "Update";
    case UpdateType::FixedUpdate:
        return "FixedUpdate";
    case UpdateType::LateUpdate:
        return "LateUpdate";
    case UpdateType::Segmented:
        return "Segmented";
    }
    return "Unknown";
}

void TweenEngines::EngineBase::Init(int capacity) {
    _capacity = capacity < 0 ? 0 : capacity;
    _tweens.assign(static_cast<std::size_t>(_capacity), nullptr);
    std::vector<int> free;
    free.reserve(static_cast<std::size_t>(_capacity));
    for (int i = _capacity - 1; i >= 0; --i) {
        free.push_back(i);
    }
    _freeIndexes = std::stack<int, std::vector<int>>(std::move(free));
    _usedIndexes.clear();
    _vacated = 0;
    _usedIndexes.reserve(static_cast<std::size_t>(_capacity));
}

void TweenEngines::EngineBase::Push(std::shared_ptr<ITween> tween) {
    if (!tween) {
        throw Engine::ArgumentNullError("tween");
    }
    if (_freeIndexes.empty()) {
        TweeningUtil::Log(
            fmt::format("Tweening engine \"{0}\" exceeded its capacity!", Runtime::ToString(updateType())),
            Engine::LogType::Error);
        return;
    }
    const int index = _freeIndexes.top();
    _freeIndexes.pop();
    _usedIndexes.push_back(index);
    ITween& t = *tween;
    _tweens[static_cast<std::size_t>(index)] = std::move(tween);
    GuardTween(t, [&] { t.Update(0, 0); });
}

void TweenEngines::EngineBase::StopAll(bool invokeCallbacks) {
    // Only the tweens present now; tweens pushed by the callbacks keep running.
    const std::size_t count = _usedIndexes.size();
    for (std::size_t i = 0; i < count && i < _usedIndexes.size(); ++i) {
        if (_usedIndexes[i] < 0) {
            continue;
        }
        if (auto& tween = _tweens[static_cast<std::size_t>(_usedIndexes[i])]) {
            std::shared_ptr<ITween> keep = tween;
            keep->Stop(invokeCallbacks);
        }
    }
}

int TweenEngines::EngineBase::SlotOf(const ITween* tween) const {
    for (int index : _usedIndexes) {
        if (index >= 0 && _tweens[static_cast<std::size_t>(index)].get() == tween) {
            return index;
        }
    }
    return -1;
}

void TweenEngines::EngineBase::UpdateTweens(float scaledDelta, float unscaledDelta) {
    // Tweens and their modules live wherever they were allocated; fetching the tweens a few steps
    // ahead, and their first module when the tween has arrived, hides most of the wait.
    constexpr int Ahead = 8;
    constexpr int ModuleAhead = 4;
    for (int local = static_cast<int>(_usedIndexes.size()) - 1; local >= 0; --local) {
        if (local >= Ahead) {
            const int next = _usedIndexes[static_cast<std::size_t>(local - Ahead)];
            __builtin_prefetch(_tweens[static_cast<std::size_t>(next)].get());
        }
        if (local >= ModuleAhead) {
            const int next = _usedIndexes[static_cast<std::size_t>(local - ModuleAhead)];
            if (const auto* hint =
                    static_cast<const char*>(_tweens[static_cast<std::size_t>(next)]->PrefetchHint())) {
                __builtin_prefetch(hint);
                __builtin_prefetch(hint + 64);
            }
        }
        const int actual = _usedIndexes[static_cast<std::size_t>(local)];
        ITween* tween = _tweens[static_cast<std::size_t>(actual)].get();
        if (tween->Stopped() || !tween->Pushed()) {
            RemoveTween(actual, local);
            continue;
        }
        if (tween->Paused()) {
            continue;
        }
        GuardTween(*tween, [&] { tween->Update(scaledDelta, unscaledDelta); });
        if (tween->IsCompleted()) {
            RemoveTween(actual, local);
        }
    }
    // One pass closes the gaps, keeping the order, however many tweens ended.
    if (_vacated != 0) {
        std::erase(_usedIndexes, -1);
        _vacated = 0;
    }
}

void TweenEngines::EngineBase::RemoveTween(int actualIndex, int localIndex) {
    // The slot gives up the tween before it is disposed, so nothing the disposal runs can find a
    // half-released tween in the table.
    std::shared_ptr<ITween> tween = std::move(_tweens[static_cast<std::size_t>(actualIndex)]);
    _freeIndexes.push(actualIndex);
    _usedIndexes[static_cast<std::size_t>(localIndex)] = -1;
    ++_vacated;
    tween->Dispose();
}

void TweenEngines::EngineBase::OnDestroy() {
    Unregister(*this);
}

void TweenEngines::UpdateEngine::OnUpdate() {
    UpdateTweens(Engine::Time::Delta(), Engine::Time::UnscaledDelta());
}
void TweenEngines::FixedUpdateEngine::OnPhysicsStep() {
    UpdateTweens(Engine::Time::Delta(), Engine::Time::UnscaledDelta());
}
void TweenEngines::LateUpdateEngine::OnLateUpdate() {
    UpdateTweens(Engine::Time::Delta(), Engine::Time::UnscaledDelta());
}

std::array<ITweenEngine*, UpdateTypeCount>& TweenEngines::Map() {
    static std::array<ITweenEngine*, UpdateTypeCount> map{};
    return map;
}

ITweenEngine* TweenEngines::FindEngine(UpdateType updateType) {
    const auto index = static_cast<std::size_t>(updateType);
    return index < Map().size() ? Map()[index] : nullptr;
}

ITweenEngine& TweenEngines::GetEngine(UpdateType updateType) {
    if (ITweenEngine* engine = FindEngine(updateType)) {
        return *engine;
    }
    throw Engine::NotFoundError(
        fmt::format("No tween engine is registered for update type {0}", Runtime::ToString(updateType)));
}

std::vector<ITweenEngine*> TweenEngines::EnumerateEngines() {
    std::vector<ITweenEngine*> engines;
    for (ITweenEngine* engine : Map()) {
        if (engine) {
            engines.push_back(engine);
        }
    }
    return engines;
}

void TweenEngines::StopAllTweens(bool invokeCallbacks) {
    for (ITweenEngine* engine : EnumerateEngines()) {
        engine->StopAll(invokeCallbacks);
    }
}

void TweenEngines::Register(ITweenEngine& engine) {
    const auto index = static_cast<std::size_t>(engine.updateType());
    if (index >= Map().size()) {
        throw Engine::ArgumentError("Unknown update type");
    }
    if (Map()[index]) {
        throw Engine::DuplicateKeyError(
            fmt::format("A tween engine for update type {0} is already registered",
                        Runtime::ToString(engine.updateType())));
    }
    Map()[index] = &engine;
}

void TweenEngines::Unregister(const ITweenEngine& engine) {
    for (ITweenEngine*& entry : Map()) {
        if (entry == &engine) {
            entry = nullptr;
        }
    }
}

void TweenEngines::InitRuntimeEngines() {
    Map().fill(nullptr);
    auto* host = Engine::SceneObject::Create("tween_engine");
    host->KeepAcrossLoads();
    const TweeningProjectSettings& settings = TweeningProjectSettings::Current();
    CreateEngine<UpdateEngine>(*host, settings.UpdateCapacity());
    CreateEngine<FixedUpdateEngine>(*host, settings.FixedCapacity());
    CreateEngine<LateUpdateEngine>(*host, settings.LateCapacity());
    CreateEngine<SegmentedEngine>(*host, settings.SegmentedCapacity());
}

ENGINE_STARTUP(BeforeFirstScene, "tween engines") {
    TweenEngines::InitRuntimeEngines();
}

} // namespace Tavrin::Tweening::Runtime

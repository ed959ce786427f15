/*
 * Keeps running tweens in a table of slots sized by Init and steps them from the frame, physics or
 * late callback; a static map finds the engine for an update type. Push takes a free slot, and
 * each walk follows the list of used slots. A slot marked plain is advanced by StepPlain from data
 * copied into it, while other slots go through StepTween, which calls the tween itself, removes it
 * when it has ended and otherwise lets Refresh decide whether the next step can be plain. Tweens
 * bound to a slot's clock must be unbound before the slots are reassigned or destroyed.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Startup.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/ITween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweeningUtil.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/GuardTween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/SegmentedEngine.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ITweenModule.h"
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
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

TweenEngines::EngineBase::~EngineBase() {
    DetachAll();
}

void TweenEngines::EngineBase::Init(int capacity) {
    // Must come first: the assignments below overwrite the slots whose clocks earlier tweens may
    // still be bound to.
    DetachAll();
    _capacity = capacity < 0 ? 0 : capacity;
    _tweens.assign(static_cast<std::size_t>(_capacity), nullptr);
    _single.assign(static_cast<std::size_t>(_capacity), nullptr);
    _slots.assign(static_cast<std::size_t>(_capacity), Slot{});
    std::vector<int> free;
    free.reserve(static_cast<std::size_t>(_capacity));
    // Pushed from high to low so that the lowest index comes off the stack first: a capacity of 3
    // pushes 2, 1, 0 and hands out 0.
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
    // A full table logs an error and drops the tween; the table does not grow, so slot addresses
    // stay fixed until the next Init.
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
    const auto slot = static_cast<std::size_t>(index);
    // Tween is final: comparing the type is exact, and cheaper than a cast search.
    Tween* single = typeid(t) == typeid(Tween) ? static_cast<Tween*>(&t) : nullptr;
    // A tween that already has a bound clock is not bound a second time. Without an entry in
    // _single its slot is never marked plain, so it is stepped by its own code.
    if (single && !single->ClockBound()) {
        single->BindClock(_slots[slot].clock);
    } else {
        single = nullptr;
    }
    _single[slot] = single;
    // The slot is fully taken before the first step runs, so a push made from inside that step
    // gets a different one.
    _tweens[slot] = std::move(tween);
    // The tween is not marked pushed yet, so its first walk is its own step, which judges the slot.
    GuardTween(t, [&] { t.Update(0, 0); });
}

void TweenEngines::EngineBase::StopAll(bool invokeCallbacks) {
    // Only the tweens present now; tweens pushed by the callbacks keep running.
    const std::size_t count = _usedIndexes.size();
    for (std::size_t i = 0; i < count && i < _usedIndexes.size(); ++i) {
        // Entries of -1 belong to tweens removed during a walk that has not yet closed its gaps.
        if (_usedIndexes[i] < 0) {
            continue;
        }
        if (auto& tween = _tweens[static_cast<std::size_t>(_usedIndexes[i])]) {
            // The copy keeps the tween alive while its callbacks run, even if the slot lets go of
            // it.
            std::shared_ptr<ITween> keep = tween;
            keep->Stop(invokeCallbacks);
        }
    }
}

// Linear search over the used slots; -1 when the tween is not in this engine.
int TweenEngines::EngineBase::SlotOf(const ITween* tween) const {
    for (int index : _usedIndexes) {
        if (index >= 0 && _tweens[static_cast<std::size_t>(index)].get() == tween) {
            return index;
        }
    }
    return -1;
}

// The tween's own step, short of the loop's end, without its listeners: what Tween::Update does
// for a slot judged plain, to the same floats.
inline bool TweenEngines::EngineBase::StepPlain(Slot& slot, float scaledDelta, float unscaledDelta) {
    const float time = slot.clock.time + (slot.ignoreTimescale ? unscaledDelta : scaledDelta);
    // Returning before the clock is written leaves the whole delta to the tween's own Update. With
    // a duration of 1, a time of 0.95 and a delta of 0.1, the clock stays at 0.95 and the end is
    // handled there. The negated test also sends a NaN time that way.
    if (!(time < slot.clock.duration)) {
        return false;
    }
    slot.clock.time = time;
    const float raw = std::clamp(time / slot.clock.duration, 0.0f, 1.0f);
    // Backwards play eases the mirrored progress: a raw value of 0.25 is evaluated at 0.75.
    const float progress = slot.ease(slot.clock.direction >= 0 ? raw : 1.0f - raw);
    switch (slot.step) {
    case Step::ClockOnly:
        break;
    case Step::Lerp:
        PlainLerp::Write(slot.kind, slot.setters, slot.target, slot.from, slot.to, progress);
        break;
    case Step::Module:
        slot.module->OnUpdate(progress);
        break;
    }
    return true;
}

void TweenEngines::EngineBase::UpdateTweens(float scaledDelta, float unscaledDelta) {
    // Slots are walked in push order, which restarts scatter over the table: they, and the values
    // they write, are fetched a few steps ahead.
    constexpr int SlotAhead = 8;
    // Goes from the newest to the oldest. Tweens pushed meanwhile are appended behind the starting
    // point and wait for the next walk, and removals only write -1, so positions stay valid.
    for (int local = static_cast<int>(_usedIndexes.size()) - 1; local >= 0; --local) {
        if (local >= SlotAhead) {
            __builtin_prefetch(
                &_slots[static_cast<std::size_t>(_usedIndexes[static_cast<std::size_t>(local - SlotAhead)])]);
        }
        const int actual = _usedIndexes[static_cast<std::size_t>(local)];
        Slot& slot = _slots[static_cast<std::size_t>(actual)];
        if (slot.clock.plain) {
            bool stepped = false;
            try {
                stepped = StepPlain(slot, scaledDelta, unscaledDelta);
            } catch (const std::exception& e) {
                Engine::Log::Exception(e);
                _tweens[static_cast<std::size_t>(actual)]->Stop(false);
                // Counts as stepped, so the tween that just threw is not run again by StepTween in
                // the same walk.
                stepped = true;
            }
            if (stepped) {
                continue;
            }
        }
        StepTween(actual, local, scaledDelta, unscaledDelta);
    }
    // One pass closes the gaps, keeping the order, however many tweens ended.
    if (_vacated != 0) {
        std::erase(_usedIndexes, -1);
        _vacated = 0;
    }
}

// Steps one tween through its own Update. localIndex is the position in _usedIndexes and
// actualIndex the slot stored there; RemoveTween needs both.
void TweenEngines::EngineBase::StepTween(int actualIndex, int localIndex, float scaledDelta,
                                         float unscaledDelta) {
    // Tweens stepped by their own code live wherever they were allocated; fetching the next ones
    // of that kind a few steps ahead, and their first module, hides most of the wait.
    constexpr int Ahead = 8;
    constexpr int ModuleAhead = 4;
    if (localIndex >= Ahead) {
        const auto next =
            static_cast<std::size_t>(_usedIndexes[static_cast<std::size_t>(localIndex - Ahead)]);
        if (!_slots[next].clock.plain) {
            __builtin_prefetch(_tweens[next].get());
        }
    }
    if (localIndex >= ModuleAhead) {
        const auto next =
            static_cast<std::size_t>(_usedIndexes[static_cast<std::size_t>(localIndex - ModuleAhead)]);
        if (!_slots[next].clock.plain) {
            if (const auto* hint = static_cast<const char*>(_tweens[next]->PrefetchHint())) {
                __builtin_prefetch(hint);
                __builtin_prefetch(hint + 64);
            }
        }
    }
    ITween* tween = _tweens[static_cast<std::size_t>(actualIndex)].get();
    // Tested before the pause, so a tween that is both stopped and paused still gives up its slot.
    if (tween->Stopped() || !tween->Pushed()) {
        RemoveTween(actualIndex, localIndex);
        return;
    }
    if (tween->Paused()) {
        return;
    }
    GuardTween(*tween, [&] { tween->Update(scaledDelta, unscaledDelta); });
    if (tween->IsCompleted()) {
        RemoveTween(actualIndex, localIndex);
        return;
    }
    // Runs after each full step of a tween that goes on, since that step may have changed what the
    // slot has copied.
    Refresh(actualIndex);
}

// Decides whether the next step can skip the tween, and copies what StepPlain will read. These are
// snapshots: a change on the tween does not reach them until Refresh runs again.
void TweenEngines::EngineBase::Refresh(int actualIndex) {
    const auto index = static_cast<std::size_t>(actualIndex);
    Slot& slot = _slots[index];
    Tween* tween = _single[index];
    if (!tween || !tween->PlainStepReady()) {
        slot.clock.plain = false;
        return;
    }
    slot.ease = tween->Ease().Target();
    slot.ignoreTimescale = tween->IgnoreTimescale();
    slot.step = Step::ClockOnly;
    if (tween->ModuleCount() != 0) {
        // Only the first module is cached, so a tween with several must not pass PlainStepReady.
        ITweenModule* module = tween->Modules()[0];
        const PlainLerp* lerp = module->Plain();
        // A lerp with more parts than the slot can store is driven through its module instead.
        if (lerp && PlainLerp::Parts(lerp->kind) <= Slot::LerpParts) {
            slot.kind = lerp->kind;
            slot.setters = lerp->setters;
            slot.target = lerp->target;
            // Copies LerpParts values whatever the kind, so the source arrays must hold at least
            // that many.
            std::copy_n(lerp->from, Slot::LerpParts, slot.from);
            std::copy_n(lerp->to, Slot::LerpParts, slot.to);
            slot.step = Step::Lerp;
        } else {
            slot.module = module;
            slot.step = Step::Module;
        }
    }
    // Set last, once everything the plain step reads is in place.
    slot.clock.plain = true;
}

void TweenEngines::EngineBase::RemoveTween(int actualIndex, int localIndex) {
    // The slot gives up the tween before it is disposed, so nothing the disposal runs can find a
    // half-released tween in the table.
    const auto index = static_cast<std::size_t>(actualIndex);
    std::shared_ptr<ITween> tween = std::move(_tweens[index]);
    if (Tween* single = _single[index]) {
        // Has to precede freeing the index: a push made during Dispose can receive this same slot
        // and bind its clock.
        single->UnbindClock();
        _single[index] = nullptr;
    }
    _slots[index].clock.plain = false;
    _freeIndexes.push(actualIndex);
    // Marked rather than erased, because the walk in UpdateTweens is still using positions in this
    // list.
    _usedIndexes[static_cast<std::size_t>(localIndex)] = -1;
    ++_vacated;
    tween->Dispose();
}

void TweenEngines::EngineBase::DetachAll() {
    // Tweens can outlive the engine (a handle's lock, a callback's copy): they take their clocks.
    for (std::size_t i = 0; i < _single.size(); ++i) {
        if (Tween* single = _single[i]) {
            single->UnbindClock();
            _single[i] = nullptr;
        }
    }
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

// Indexed by the numeric value of UpdateType. The pointers do not own the engines; an engine takes
// itself out through Unregister when destroyed.
std::array<ITweenEngine*, UpdateTypeCount>& TweenEngines::Map() {
    static std::array<ITweenEngine*, UpdateTypeCount> map{};
    return map;
}

// Null both for a type without an engine and for a value outside the map; GetEngine turns either
// into an exception.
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
    // EnumerateEngines returns a separate list, so callbacks that change the map do not disturb
    // this loop.
    for (ITweenEngine* engine : EnumerateEngines()) {
        engine->StopAll(invokeCallbacks);
    }
}

void TweenEngines::Register(ITweenEngine& engine) {
    const auto index = static_cast<std::size_t>(engine.updateType());
    if (index >= Map().size()) {
        throw Engine::ArgumentError("Unknown update type");
    }
    // One engine per update type: a second is refused, not swapped in, so the old one must be
    // unregistered first.
    if (Map()[index]) {
        throw Engine::DuplicateKeyError(
            fmt::format("A tween engine for update type {0} is already registered",
                        Runtime::ToString(engine.updateType())));
    }
    Map()[index] = &engine;
}

void TweenEngines::Unregister(const ITweenEngine& engine) {
    for (ITweenEngine*& entry : Map()) {
        // Matches by address, so an engine destroyed late cannot clear the entry of one that has
        // since taken its place.
        if (entry == &engine) {
            entry = nullptr;
        }
    }
}

void TweenEngines::InitRuntimeEngines() {
    // Starts from an empty map, because Register throws for an update type that is still present.
    Map().fill(nullptr);
    auto* host = Engine::SceneObject::Create("tween_engine");
    // The engines sit on this object, so it has to outlive scene changes for tweens to go on
    // running.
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

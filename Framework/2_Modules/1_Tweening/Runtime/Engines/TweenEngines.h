#pragma once

#include <array>
#include <memory>
#include <stack>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweenClock.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweenDelegates.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/ITweenEngine.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/PlainLerp.h"

namespace Tavrin::Tweening::Runtime {

class ITweenModule;
class Tween;

// The registry of the engines, one per update type, living on the persistent "tween_engine".
class TweenEngines {
public:
    // A fixed table of slots; the most recently pushed tweens are advanced first. A tween's clock and
    // what its step writes live in its slot, so that most steps read that slot alone; a step with
    // anything more to do (start, loop end, listeners, several modules, sequences) is the tween's
    // own.
    class EngineBase : public Engine::Component, public ITweenEngine {
    public:
        EngineBase() = default;
        EngineBase(const EngineBase&) = delete;
        EngineBase& operator=(const EngineBase&) = delete;
        ~EngineBase() override;
        int RunningCount() const override { return static_cast<int>(_usedIndexes.size()) - _vacated; }
        int MaxCount() const override { return _capacity; }
        void Init(int capacity) override;
        void Push(std::shared_ptr<ITween> tween) override;
        void StopAll(bool invokeCallbacks) override;

        // The slot a tween sits in, -1 when it is not in this engine.
        int SlotOf(const ITween* tween) const;

    protected:
        void UpdateTweens(float scaledDelta, float unscaledDelta);
        void OnDestroy() override;

    private:
        enum class Step : std::uint8_t { ClockOnly, Module, Lerp };
        // One cache line: a plain step reads nothing else but the ease and the target.
        struct alignas(64) Slot {
            static constexpr int LerpParts = 3;

            TweenClock clock;
            Step step = Step::ClockOnly;
            PlainLerp::Kind kind = PlainLerp::Kind::None;
            bool ignoreTimescale = false;
            TweenDelegates::Ease::Function ease = nullptr;
            union {
                // The one module, stepped through its own code when its blend does not fit here.
                ITweenModule* module = nullptr;
                PlainLerp::Setters setters;
            };
            void* target = nullptr;
            float from[LerpParts] = {};
            float to[LerpParts] = {};
        };
        static_assert(sizeof(Slot) == 64);

        // Steps the slot's tween when its step is plain; false leaves the step to the tween.
        bool StepPlain(Slot& slot, float scaledDelta, float unscaledDelta);
        void StepTween(int actualIndex, int localIndex, float scaledDelta, float unscaledDelta);
        // Judges again whether the slot's next step is plain, and copies what it needs.
        void Refresh(int actualIndex);
        void RemoveTween(int actualIndex, int localIndex);
        void DetachAll();

        int _capacity = 0;
        std::vector<std::shared_ptr<ITween>> _tweens;
        // Parallel to _tweens: the slot's tween when it is a single tween (its clock is in _slots).
        std::vector<Tween*> _single;
        std::vector<Slot> _slots;
        std::stack<int, std::vector<int>> _freeIndexes;
        // Slots in push order; a removed slot reads -1 until the walk that removed it ends.
        std::vector<int> _usedIndexes;
        int _vacated = 0;
    };

    class UpdateEngine final : public EngineBase {
    public:
        UpdateType updateType() const override { return UpdateType::Update; }
        void OnUpdate() override;
    };
    class FixedUpdateEngine final : public EngineBase {
    public:
        UpdateType updateType() const override { return UpdateType::FixedUpdate; }
        void OnPhysicsStep() override;
    };
    class LateUpdateEngine final : public EngineBase {
    public:
        UpdateType updateType() const override { return UpdateType::LateUpdate; }
        void OnLateUpdate() override;
    };

    // The registered engine of an update type; fails when there is none.
    static ITweenEngine& GetEngine(UpdateType updateType);
    static ITweenEngine* FindEngine(UpdateType updateType);
    static std::vector<ITweenEngine*> EnumerateEngines();
    static void StopAllTweens(bool invokeCallbacks);

    // Adds an engine of kind T to parent, initialises it and registers it under its update type.
    template <typename T>
    static T& CreateEngine(Engine::SceneObject& parent, int maxCapacity) {
        T* engine = parent.AddComponent<T>();
        engine->Init(maxCapacity);
        Register(*engine);
        return *engine;
    }

    // The start-up work before the first scene: a fresh registry and the four engines on
    // "tween_engine", sized by the "Tweening" settings.
    static void InitRuntimeEngines();

    static void Unregister(const ITweenEngine& engine);

private:
    static void Register(ITweenEngine& engine);
    static std::array<ITweenEngine*, UpdateTypeCount>& Map();
};

} // namespace Tavrin::Tweening::Runtime

#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ITweenModule.h"

namespace Tavrin::Tweening::Runtime {

// Pooled base of the module kinds; T is the deriving kind itself.
template <typename T>
class TweenModule : public ITweenModule {
public:
    // One pool per kind. Released modules are reset to a default instance's values; releasing one
    // that is already free is refused.
    class ModulePool final : public ITweenModulePool {
    public:
        static constexpr int DefaultCapacity = 10;
        static constexpr int MaxSize = 10000;

        ModulePool() : m_default(std::make_unique<T>()) { m_free.reserve(DefaultCapacity); }
        ~ModulePool() override { Clear(); }
        ModulePool(const ModulePool&) = delete;
        ModulePool& operator=(const ModulePool&) = delete;

        T* Get() {
            T* module;
            if (m_free.empty()) {
                module = new T();
                ++m_countAll;
            } else {
                module = m_free.back();
                m_free.pop_back();
            }
            static_cast<TweenModule*>(module)->m_inPool = false;
            return module;
        }
        void Release(T* module) {
            if (!module) {
                throw Engine::ArgumentNullError("element");
            }
            auto* base = static_cast<TweenModule*>(module);
            if (base->m_inPool) {
                throw Engine::InvalidOperationError(
                    "Trying to release an object that has already been released to the pool.");
            }
            static_cast<const TweenModule&>(*m_default).CopyValuesTo(*module);
            if (static_cast<int>(m_free.size()) < MaxSize) {
                base->m_inPool = true;
                m_free.push_back(module);
            } else {
                --m_countAll;
                delete module;
            }
        }
        void Clear() {
            for (T* module : m_free) {
                delete module;
            }
            m_countAll -= static_cast<int>(m_free.size());
            m_free.clear();
        }

        int CountAll() const override { return m_countAll; }
        int CountActive() const override { return m_countAll - CountInactive(); }
        int CountInactive() const override { return static_cast<int>(m_free.size()); }

    private:
        std::unique_ptr<T> m_default;
        std::vector<T*> m_free;
        int m_countAll = 0;
    };

    // The tween the module is bound to; null while it is not.
    Tween* GetTween() const { return m_tween; }

    void Activate(Tween& tween) final {
        m_tween = &tween;
        Activate();
    }
    void OnLoopCompleted() override {}
    void Dispose() override {
        m_tween = nullptr;
        ReleaseInstance(static_cast<T*>(this));
    }
    std::unique_ptr<ITweenModule> Copy() const override {
        auto copy = std::make_unique<T>(static_cast<const T&>(*this));
        static_cast<TweenModule*>(copy.get())->m_inPool = false;
        return copy;
    }
    ITweenModule* CopyPooled() const override {
        T* copy = GetInstance();
        CopyValuesTo(*copy);
        return copy;
    }

    static T* GetInstance() { return Pool().Get(); }
    static void ReleaseInstance(T* module) { Pool().Release(module); }
    static ModulePool& Pool() {
        static ModulePool pool;
        return pool;
    }

protected:
    TweenModule() = default;
    TweenModule(const TweenModule&) = default;
    TweenModule& operator=(const TweenModule&) = default;

    // The kind's own activation: capture start values from the bound tween's targets.
    virtual void Activate() = 0;
    // Copies the configured values (not the run-time state) into another module of the kind.
    virtual void CopyValuesTo(T& to) const = 0;

private:
    Tween* m_tween = nullptr;
    bool m_inPool = false;
};

} // namespace Tavrin::Tweening::Runtime

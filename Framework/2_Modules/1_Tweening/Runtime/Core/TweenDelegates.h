#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Tavrin::Tweening::Runtime {

class ITween;
class Tween;

// The callback kinds of tweens, sequences and handles.
struct TweenDelegates {
    // Raw progress (0..1) to eased progress. Plain functions (the presets) are called directly and
    // can be told apart, which the preset table needs; any other callable is held shared.
    class Ease {
    public:
        using Function = float (*)(float);

        Ease() = default;
        Ease(Function function) : m_function(function) {}
        template <typename F>
        requires(std::is_invocable_r_v<float, F&, float> && !std::is_same_v<std::remove_cvref_t<F>, Ease> &&
                 !std::is_same_v<std::remove_cvref_t<F>, Function>) Ease(F&& callable) {
            if constexpr (std::is_convertible_v<F, Function>) {
                m_function = static_cast<Function>(callable);
            } else {
                m_callable = std::make_shared<const std::function<float(float)>>(std::forward<F>(callable));
            }
        }

        float operator()(float input) const { return m_function ? m_function(input) : (*m_callable)(input); }
        explicit operator bool() const { return m_function != nullptr || m_callable != nullptr; }
        // The plain function behind this ease; null for other callables.
        Function Target() const { return m_function; }

    private:
        Function m_function = nullptr;
        std::shared_ptr<const std::function<float(float)>> m_callable;
    };

    using StartCallback = std::function<void(ITween&)>;
    using EmptyStartCallback = std::function<void()>;
    using UpdateCallback = std::function<void(ITween&)>;
    using EmptyUpdateCallback = std::function<void()>;
    using ProgressUpdateCallback = std::function<void(float progress)>;
    using RawProgressUpdateCallback = std::function<void(float progress, float rawProgress)>;
    using CastedUpdateCallback = std::function<void(Tween&)>;
    using PauseStateChangedCallback = std::function<void(ITween&, bool isPaused)>;
    using NewLoopCallback = std::function<void(ITween&)>;
    using CompleteCallback = std::function<void(ITween&)>;
    using CastedCompleteCallback = std::function<void(Tween&)>;
};

} // namespace Tavrin::Tweening::Runtime

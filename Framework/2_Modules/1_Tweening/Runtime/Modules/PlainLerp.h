#pragma once

#include <cstdint>
#include <type_traits>

#include "Engine/Core/Math.h"

namespace Tavrin::Tweening::Runtime {

// A module step that comes down to a straight blend of up to four floats handed to a plain
// function: engines copy it into their slot table and step it there, without reaching the module.
struct PlainLerp {
    enum class Kind : std::uint8_t { None, Float, Vector2, Vector3, Vector4, Color };

    template <typename V>
    using Setter = void (*)(void* target, const V& value);

    template <typename V>
    static constexpr bool Supports = std::is_same_v<V, float> || std::is_same_v<V, Engine::Vector2> ||
                                     std::is_same_v<V, Engine::Vector3> ||
                                     std::is_same_v<V, Engine::Vector4> || std::is_same_v<V, Engine::Color>;

    template <typename V>
    requires Supports<V>
    void Set(Setter<V> setter, void* target, const V& from, const V& to) {
        this->target = target;
        Store(from, this->from);
        Store(to, this->to);
        if constexpr (std::is_same_v<V, float>) {
            kind = Kind::Float;
            setters.f = setter;
        } else if constexpr (std::is_same_v<V, Engine::Vector2>) {
            kind = Kind::Vector2;
            setters.v2 = setter;
        } else if constexpr (std::is_same_v<V, Engine::Vector3>) {
            kind = Kind::Vector3;
            setters.v3 = setter;
        } else if constexpr (std::is_same_v<V, Engine::Vector4>) {
            kind = Kind::Vector4;
            setters.v4 = setter;
        } else {
            kind = Kind::Color;
            setters.color = setter;
        }
    }

    // Writes the blend at t (not clamped: easings with overshoot leave 0..1).
    [[gnu::always_inline]] void Apply(float t) const { Write(kind, setters, target, from, to, t); }

    union Setters {
        Setter<float> f;
        Setter<Engine::Vector2> v2;
        Setter<Engine::Vector3> v3;
        Setter<Engine::Vector4> v4;
        Setter<Engine::Color> color;
    };

    // The floats a value of the kind has.
    static constexpr int Parts(Kind kind) {
        switch (kind) {
        case Kind::None:
            return 0;
        case Kind::Float:
            return 1;
        case Kind::Vector2:
            return 2;
        case Kind::Vector3:
            return 3;
        case Kind::Vector4:
        case Kind::Color:
            return 4;
        }
        return 0;
    }

    // Apply for a blend kept elsewhere (an engine's slot): from and to hold Parts(kind) floats.
    [[gnu::always_inline]] static void Write(Kind kind, const Setters& setters, void* target,
                                             const float* from, const float* to, float t) {
        // Floats are the common case: tested first, no table jump.
        if (kind == Kind::Float) [[likely]] {
            setters.f(target, At(from, to, 0, t));
            return;
        }
        switch (kind) {
        case Kind::None:
        case Kind::Float:
            return;
        case Kind::Vector2:
            setters.v2(target, Engine::Vector2(At(from, to, 0, t), At(from, to, 1, t)));
            return;
        case Kind::Vector3:
            setters.v3(target, Engine::Vector3(At(from, to, 0, t), At(from, to, 1, t), At(from, to, 2, t)));
            return;
        case Kind::Vector4:
            setters.v4(target, Engine::Vector4(At(from, to, 0, t), At(from, to, 1, t), At(from, to, 2, t),
                                               At(from, to, 3, t)));
            return;
        case Kind::Color:
            setters.color(target, Engine::Color(At(from, to, 0, t), At(from, to, 1, t), At(from, to, 2, t),
                                                At(from, to, 3, t)));
            return;
        }
    }

    Setters setters{nullptr};
    void* target = nullptr;
    float from[4] = {};
    float to[4] = {};
    Kind kind = Kind::None;

private:
    static float At(const float* from, const float* to, int i, float t) {
        return from[i] + (to[i] - from[i]) * t;
    }

    static void Store(float value, float (&out)[4]) { out[0] = value; }
    static void Store(const Engine::Color& value, float (&out)[4]) {
        out[0] = value.r;
        out[1] = value.g;
        out[2] = value.b;
        out[3] = value.a;
    }
    template <int N>
    static void Store(const glm::vec<N, float>& value, float (&out)[4]) {
        for (int i = 0; i < N; ++i) {
            out[i] = value[i];
        }
    }
};

} // namespace Tavrin::Tweening::Runtime

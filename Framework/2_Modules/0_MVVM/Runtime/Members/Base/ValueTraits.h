#pragma once

#include <any>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/Serializer.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Tavrin::MVVM::Runtime {

// A text that may be absent. Text properties hold one, so "no text" and "" stay apart through a
// save: no text is an empty state object and JSON null, "" is an empty std::string and "".
using NullableString = std::optional<std::string>;

namespace Detail {
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Engine::Ref<T>> : std::true_type {};
template <typename T>
struct RefTarget {
    static const Engine::TypeInfo* Get() { return nullptr; }
};
template <typename T>
struct RefTarget<Engine::Ref<T>> {
    static const Engine::TypeInfo* Get() { return &Engine::TypeOf<T>(); }
};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

inline std::string TypeLabel(const std::type_info& type) {
    return Engine::TypeRegistry::DemangledName(std::type_index(type));
}
[[noreturn]] inline void ThrowCast(const std::type_info& from, const std::type_info& to) {
    throw Engine::InvalidCastError(
        fmt::format("Unable to cast object of type '{0}' to type '{1}'.", TypeLabel(from), TypeLabel(to)));
}
[[noreturn]] inline void ThrowJson(const nlohmann::json& in, const std::type_info& to) {
    throw Engine::InvalidCastError(
        fmt::format("Cannot read a JSON {0} as '{1}'.", in.type_name(), TypeLabel(to)));
}
} // namespace Detail

// The standard equality of observable values: NaN equals NaN and +0 equals -0; texts compare
// ordinally, an absent text equals only an absent text; engine objects by identity.
template <typename T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

template <typename T>
std::size_t ValueHash(const T& v) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(v)) {
            return 0x7fc00000u;
        }
        return v == T(0) ? 0 : std::hash<T>{}(v);
    } else if constexpr (Detail::IsRef<T>::value) {
        return std::hash<const void*>{}(v.Get());
    } else if constexpr (Detail::IsOptional<T>::value) {
        return v ? std::hash<typename T::value_type>{}(*v) : 0;
    } else {
        return std::hash<T>{}(v);
    }
}

// Value types other than the built-in ones may take part in saved state by specialising this.
template <typename T>
struct IsMarkedSerializable : std::false_type {};

// Whether a member over T may be saved: plain data, never an engine object.
template <typename T>
inline constexpr bool
    IsSaveableValue = (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, NullableString> || IsMarkedSerializable<T>::value) &&
                      !Detail::IsRef<T>::value && !std::is_pointer_v<T> &&
                      !std::is_base_of_v<Engine::Object, T>;

// How a value of T becomes an untyped state object and back. A value type must come back exactly
// as it was boxed; "nothing" is a null-reference error for it.
template <typename T>
struct StateBox {
    static std::any Box(const T& v) { return std::any(v); }
    static bool Accepts(const std::any& state) { return state.has_value() && state.type() == typeid(T); }
    static T Unbox(const std::any& state) {
        if (!state.has_value()) {
            throw Engine::NullReferenceError();
        }
        if (const T* v = std::any_cast<T>(&state)) {
            return *v;
        }
        Detail::ThrowCast(state.type(), typeid(T));
    }
};

// Engine objects are boxed as Ref<Engine::Object>, whatever the member's object type, so any
// object reference can be written where its runtime type fits; a wrong runtime type is an
// invalid cast, nothing is the empty reference.
template <typename X>
struct StateBox<Engine::Ref<X>> {
    static std::any Box(const Engine::Ref<X>& v) { return std::any(Engine::Ref<Engine::Object>(v.Get())); }
    static bool Accepts(const std::any& state) {
        if (!state.has_value()) {
            return true;
        }
        if (const auto* r = std::any_cast<Engine::Ref<Engine::Object>>(&state)) {
            return !r->Get() || dynamic_cast<X*>(r->Get()) != nullptr;
        }
        return state.type() == typeid(Engine::Ref<X>);
    }
    static Engine::Ref<X> Unbox(const std::any& state) {
        if (!state.has_value()) {
            return {};
        }
        if (const auto* exact = std::any_cast<Engine::Ref<X>>(&state)) {
            return *exact;
        }
        if (const auto* r = std::any_cast<Engine::Ref<Engine::Object>>(&state)) {
            Engine::Object* object = r->Get();
            if (!object) {
                return {};
            }
            if (X* typed = dynamic_cast<X*>(object)) {
                return Engine::Ref<X>(typed);
            }
            Detail::ThrowCast(typeid(*object), typeid(X));
        }
        Detail::ThrowCast(state.type(), typeid(Engine::Ref<X>));
    }
};

template <>
struct StateBox<NullableString> {
    static std::any Box(const NullableString& v) { return v ? std::any(*v) : std::any(); }
    static bool Accepts(const std::any& state) {
        return !state.has_value() || state.type() == typeid(std::string) ||
               state.type() == typeid(NullableString);
    }
    static NullableString Unbox(const std::any& state) {
        if (!state.has_value()) {
            return std::nullopt;
        }
        if (const auto* s = std::any_cast<std::string>(&state)) {
            return *s;
        }
        if (const auto* s = std::any_cast<NullableString>(&state)) {
            return *s;
        }
        Detail::ThrowCast(state.type(), typeid(std::string));
    }
};

// The JSON form of saved values: booleans, numbers, texts or null. Reading checks the JSON type
// and the range and fails with an invalid-cast error.
template <typename T>
struct StateJson {
    static nlohmann::json Write(const T& v) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(v);
        } else if constexpr (Detail::IsOptional<T>::value) {
            return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return nlohmann::json(v);
        } else {
            throw Engine::NotSupportedError(
                fmt::format("'{0}' has no JSON state form.", Detail::TypeLabel(typeid(T))));
        }
    }
    static T Read(const nlohmann::json& in) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!in.is_boolean()) {
                Detail::ThrowJson(in, typeid(T));
            }
            return in.get<bool>();
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            using I = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
            using N = typename I::type;
            if (in.is_number_unsigned()) {
                const auto u = in.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<N>::max())) {
                    Detail::ThrowJson(in, typeid(T));
                }
                return static_cast<T>(static_cast<N>(u));
            }
            if (!in.is_number_integer()) {
                Detail::ThrowJson(in, typeid(T));
            }
            const auto s = in.get<std::int64_t>();
            if constexpr (std::is_signed_v<N>) {
                if (s < static_cast<std::int64_t>(std::numeric_limits<N>::min()) ||
                    s > static_cast<std::int64_t>(std::numeric_limits<N>::max())) {
                    Detail::ThrowJson(in, typeid(T));
                }
            } else if (s < 0) {
                Detail::ThrowJson(in, typeid(T));
            }
            return static_cast<T>(static_cast<N>(s));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!in.is_number()) {
                Detail::ThrowJson(in, typeid(T));
            }
            return static_cast<T>(in.get<double>());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!in.is_string()) {
                Detail::ThrowJson(in, typeid(T));
            }
            return in.get<std::string>();
        } else if constexpr (std::is_same_v<T, NullableString>) {
            if (in.is_null()) {
                return std::nullopt;
            }
            if (!in.is_string()) {
                Detail::ThrowJson(in, typeid(std::string));
            }
            return in.get<std::string>();
        } else {
            throw Engine::NotSupportedError(
                fmt::format("'{0}' has no JSON state form.", Detail::TypeLabel(typeid(T))));
        }
    }
};

} // namespace Tavrin::MVVM::Runtime

namespace Engine {

// In content a nullable text is a string or null.
template <>
struct Serializer<Tavrin::MVVM::Runtime::NullableString> {
    using T = Tavrin::MVVM::Runtime::NullableString;
    static void Write(const T& v, nlohmann::json& out, WriteContext&) {
        out = v ? nlohmann::json(*v) : nlohmann::json(nullptr);
    }
    static void Read(T& v, const nlohmann::json& in, ReadContext& ctx) {
        if (in.is_null()) {
            v.reset();
            return;
        }
        if (!in.is_string()) {
            ctx.Fail(fmt::format("expected a string or null, found {0}", Detail::TypeNameOfJson(in)));
        }
        v = in.get<std::string>();
    }
    static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

} // namespace Engine

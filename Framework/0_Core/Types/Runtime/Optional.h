#pragma once

#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Reflection/Serializer.h"

namespace Tavrin::Core::Runtime {

// A value with an on/off switch, for settings that may be left unset. Made by default it is off and
// holds T's default value.
template <typename T>
class Optional {
public:
    /// Whether the value is in use.
    bool Enabled = false;
    /// The value; kept (and readable) while switched off.
    T Value{};

    Optional() = default;
    Optional(T value) : Enabled(true), Value(std::move(value)) {}

    template <typename F>
    void IfEnabled(F&& action) const {
        if (Enabled) {
            std::forward<F>(action)(Value);
        }
    }

    operator const T&() const { return Value; }
    explicit operator bool() const requires(!std::is_same_v<T, bool>) { return Enabled; }
};

} // namespace Tavrin::Core::Runtime

namespace Engine {

// {"Enabled": bool, "Value": ...}; older data used "enabled" and "value".
template <typename T>
struct Serializer<Tavrin::Core::Runtime::Optional<T>> {
    using Opt = Tavrin::Core::Runtime::Optional<T>;
    static void Write(const Opt& v, nlohmann::json& out, WriteContext& ctx) {
        out = nlohmann::json::object();
        out["Enabled"] = v.Enabled;
        Serializer<T>::Write(v.Value, out["Value"], ctx);
    }
    static void Read(Opt& v, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_object()) {
            ctx.Fail(fmt::format("expected an object, found {0}", Detail::TypeNameOfJson(in)));
        }
        auto field = [&](const char* name, const char* old) -> const nlohmann::json* {
            if (auto it = in.find(name); it != in.end()) {
                return &*it;
            }
            if (auto it = in.find(old); it != in.end()) {
                return &*it;
            }
            return nullptr;
        };
        if (const auto* e = field("Enabled", "enabled")) {
            ReadContext::Scope s(ctx, "Enabled");
            Serializer<bool>::Read(v.Enabled, *e, ctx);
        }
        if (const auto* val = field("Value", "value")) {
            ReadContext::Scope s(ctx, "Value");
            Serializer<T>::Read(v.Value, *val, ctx);
        }
    }
    static void Copy(Opt& d, const Opt& s, CloneContext& ctx) {
        d.Enabled = s.Enabled;
        Serializer<T>::Copy(d.Value, s.Value, ctx);
    }
};

} // namespace Engine

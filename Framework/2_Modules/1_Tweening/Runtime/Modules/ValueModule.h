/*
 * Moves a value from where it stands at activation to a fixed target through functions the caller
 * supplies. There are two forms: one with a setter and a lerper held as std::function, the other
 * with a plain setter function and a target pointer blended by PlainLerp. The Get factories only
 * store the parts; Activate reads the getter and fixes both ends, and OnUpdate then writes a blend
 * of them on each step. Whether _plainSetter is set decides which form runs, so Activate, OnUpdate
 * and Plain all test it.
 */
#pragma once

#include <functional>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/PlainLerp.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"

namespace Tavrin::Tweening::Runtime {

// Animates any value through delegates: read once at activation, interpolated, written back.
template <typename V>
class ValueModule final : public TweenModule<ValueModule<V>> {
public:
    using ValueGetter = std::function<V()>;
    using ValueSetter = std::function<void(const V& value)>;
    using ValueLerper = std::function<V(const V& from, const V& to, float time)>;

    static ValueModule* Get(ValueGetter getter, ValueSetter setter, ValueLerper lerper, V toValue) {
        // The checks run before GetInstance, so a call with an empty delegate throws without
        // having taken a module.
        if (!getter) {
            throw Engine::ArgumentNullError("getter");
        }
        if (!setter) {
            throw Engine::ArgumentNullError("setter");
        }
        if (!lerper) {
            throw Engine::ArgumentNullError("lerper");
        }
        ValueModule* module = ValueModule::GetInstance();
        module->_getter = std::move(getter);
        module->_setter = std::move(setter);
        module->_lerper = std::move(lerper);
        // Taken from the stored _lerper, not from the parameter, which has just been moved from.
        module->_lerpFunction = Plain(module->_lerper);
        module->_value = std::move(toValue);
        return module;
    }

    // A plain function writing the value into target, blended linearly: an engine steps such a
    // module straight from its own table.
    using PlainSetter = PlainLerp::Setter<V>;
    static ValueModule* Get(ValueGetter getter, PlainSetter setter, void* target,
                            V toValue) requires PlainLerp::Supports<V> {
        if (!getter) {
            throw Engine::ArgumentNullError("getter");
        }
        if (!setter) {
            throw Engine::ArgumentNullError("setter");
        }
        ValueModule* module = ValueModule::GetInstance();
        module->_getter = std::move(getter);
        module->_plainSetter = setter;
        module->_target = target;
        module->_value = std::move(toValue);
        return module;
    }

    // The target is absolute: Activate copies _value into _toValue unchanged, without adding the
    // value read by the getter.
    bool RelativeValues() const override { return false; }
    // Non-null only in the plain form. The pointer leads into this module, so it lasts no longer
    // than the module, and Activate fills the blend behind it.
    const PlainLerp* Plain() const override { return _plainSetter ? &_plain : nullptr; }
    void OnUpdate(float tweenProgress) override {
        if (_plainSetter) {
            // A float going from 2 to 10 at progress 0.25 is written as 2 + 8 * 0.25 = 4.
            _plain.Apply(tweenProgress);
            return;
        }
        _setter(_lerpFunction ? _lerpFunction(_fromValue, _toValue, tweenProgress)
                              : _lerper(_fromValue, _toValue, tweenProgress));
    }

    // Both ends are default-constructed values until the first Activate.
    const V& FromValue() const { return _fromValue; }
    const V& ToValue() const { return _toValue; }

protected:
    void Activate() override {
        // The getter runs here and not in Get, so the start is the value at activation, including
        // changes made since the module was built.
        _fromValue = _getter();
        _toValue = _value;
        // PlainLerp::Set is compiled only for types it supports; for other types the plain Get
        // overload does not exist either.
        if constexpr (PlainLerp::Supports<V>) {
            if (_plainSetter) {
                _plain.Set(_plainSetter, _target, _fromValue, _toValue);
            }
        }
    }
    void CopyValuesTo(ValueModule& to) const override {
        to._getter = _getter;
        to._setter = _setter;
        to._lerper = _lerper;
        to._lerpFunction = _lerpFunction;
        to._value = _value;
        to._plainSetter = _plainSetter;
        to._target = _target;
        // The blend belongs to the source's last activation, so the copy starts with an empty one
        // and builds its own when activated. The two ends are left out for the same reason.
        to._plain = PlainLerp{};
    }

private:
    using LerpFunction = V (*)(const V& from, const V& to, float time);
    // Most lerpers are plain functions: called directly, a step saves the wrapper's indirection.
    static LerpFunction Plain(const ValueLerper& lerper) {
        // target() matches the exact stored type: a lerper made from a function pointer yields it,
        // while one made from a lambda, even without captures, yields null and keeps going through
        // _lerper.
        const LerpFunction* f = lerper.template target<LerpFunction>();
        return f ? *f : nullptr;
    }

    // What every step reads first.
    ValueSetter _setter;
    LerpFunction _lerpFunction = nullptr;
    ValueLerper _lerper;
    V _fromValue{};
    V _toValue{};
    ValueGetter _getter;
    V _value{};
    // Plain form: no setter or lerper above, and the blend as of the last activation.
    PlainLerp::Setter<V> _plainSetter = nullptr;
    // Borrowed and handed to the plain setter, so it must stay valid while the module can still
    // step.
    void* _target = nullptr;
    PlainLerp _plain;
};

} // namespace Tavrin::Tweening::Runtime

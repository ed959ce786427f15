#pragma once

#include <any>
#include <typeindex>

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelMember.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/MemberReflection.h"

namespace Tavrin::MVVM::Runtime {

template <typename T = void>
class DataModelEvent;

// An event member: it carries no state and is never saved.
template <>
class DataModelEvent<void> : public DataModelMember, public virtual IDataModelEvent<void> {
public:
    bool SaveState() const final { return false; }
    std::any State() const final { throw Engine::NotSupportedError("Specified method is not supported."); }
    void SetState(const std::any&) final {}
    std::any DefaultState() const final {
        throw Engine::NotSupportedError("Specified method is not supported.");
    }

    IEventSource<>& Invoked() final { return _invoked; }
    void Invoke() override { RaiseInvoked(); }

    static void Reflect(Engine::TypeBuilder<DataModelEvent<void>>& type);

protected:
    void RaiseInvoked() {
        if (_invoked.HasSubscribers()) {
            _invoked.Raise();
        }
    }

private:
    EventSource<> _invoked;
};

// An event with a payload: Invoke(data) raises GenericInvoked(data), then Invoked.
template <typename T>
class DataModelEvent : public DataModelEvent<void>, public virtual IDataModelEvent<T> {
public:
    using DataModelEvent<void>::Invoke;

    std::type_index GetGenericType() const override { return typeid(T); }
    const Engine::TypeInfo* GenericObjectType() const override { return Detail::RefTarget<T>::Get(); }
    // Raises Invoked by the base behaviour, not through the overridable Invoke(), so a preset
    // event sends only the data given here.
    void Invoke(const T& invokeData) final {
        if (_genericInvoked.HasSubscribers()) {
            _genericInvoked.Raise(invokeData);
        }
        RaiseInvoked();
    }
    IEventSource<T>& GenericInvoked() final { return _genericInvoked; }

    static void Reflect(Engine::TypeBuilder<DataModelEvent<T>>& type) {
        type.Name("Tavrin.MVVM.Runtime.DataModelEvent<" + MemberTypeLabel<T>::Get() + ">")
            .Module("Tavrin.MVVM.Runtime")
            .template Base<DataModelEvent<void>>();
    }

private:
    EventSource<T> _genericInvoked;
};

// An event with a stored payload, sent by the parameterless Invoke.
template <typename T>
class DataModelEventPreset : public DataModelEvent<T> {
public:
    using DataModelEvent<T>::Invoke;

    /// The payload of the parameterless Invoke.
    T Preset{};

    void Invoke() override {
        const T preset = Preset;
        DataModelEvent<T>::Invoke(preset);
    }

    static void Reflect(Engine::TypeBuilder<DataModelEventPreset<T>>& type) {
        ReflectGenericBaseOnce<DataModelEvent<T>>();
        type.Name("Tavrin.MVVM.Runtime.DataModelEventPreset<" + MemberTypeLabel<T>::Get() + ">")
            .Module("Tavrin.MVVM.Runtime")
            .template Base<DataModelEvent<T>>()
            .Field("Preset", &DataModelEventPreset<T>::Preset)
            .Alias("preset");
    }
};

} // namespace Tavrin::MVVM::Runtime

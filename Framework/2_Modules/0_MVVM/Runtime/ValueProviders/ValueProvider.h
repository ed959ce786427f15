/*
 * Provides a setting that yields a T from either its own constant or a referenced model property,
 * chosen by a mode. Reads and writes branch on that mode, while change events exist just in
 * property mode. The constant belongs to each provider, but the property object is shared between
 * plain copies. The serializer below breaks that sharing on load and on clone by creating a new
 * property object.
 */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/Serializer.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Tavrin::MVVM::Runtime {

// The numbers are a stored form as well, so they must keep their meaning for saved data to read
// back the same.
enum class ValueProviderMode : std::int32_t { Property = 0, Value = 1 };

// The untyped view binding and progress bars use.
class IValueProvider {
public:
    virtual ~IValueProvider() = default;
    virtual bool InPropertyMode() const = 0;
    // Inside this class and its subclasses the method name hides the Property template, which is
    // why the type is written as Runtime::Property.
    virtual Runtime::Property<void>* Property() const = 0;
};

// A setting that is either a constant or a model property, read the same way in both cases. Copies
// share one property object, so re-targeting it reaches every copy.
template <typename T>
class ValueProvider final : public IValueProvider, public virtual IDataModelProperty<T> {
public:
    using Mode = ValueProviderMode;

    // Starts in property mode with nothing bound, so Value() throws until a member is set or the
    // mode is changed.
    ValueProvider() : _property(std::make_shared<Runtime::Property<T>>()) {}
    // Not explicit, so a plain T can be passed where a provider is expected. The property object
    // is created here too, because the accessors and the serializer dereference it in either mode.
    ValueProvider(T value)
        : _mode(Mode::Value), _property(std::make_shared<Runtime::Property<T>>()), _value(std::move(value)) {}

    bool InPropertyMode() const override { return _mode == Mode::Property; }
    // The pointer is not owning: it stays valid while some copy still holds this property object.
    // It is returned in value mode as well, so check InPropertyMode() before relying on it.
    Runtime::Property<void>* Property() const override { return _property.get(); }
    Runtime::Property<T>& TypedProperty() const { return *_property; }
    Mode GetMode() const { return _mode; }

    T Value() const override {
        switch (_mode) {
        case Mode::Value:
            return _value;
        case Mode::Property:
            return _property->Value();
        }
        // Reached when the mode holds a number outside the enum, such as 2 cast to it.
        throw Engine::NotSupportedError("Specified method is not supported.");
    }
    T GetValue() const override { return Value(); }
    void SetValue(T value) override {
        switch (_mode) {
        case Mode::Value:
            // Changes this provider alone and notifies nobody. With b copied from a, setting b to
            // 5 in value mode leaves a as it was, whereas re-targeting b's property changes a too.
            _value = std::move(value);
            return;
        case Mode::Property:
            _property->SetValue(std::move(value));
            return;
        }
        throw Engine::NotSupportedError("Specified method is not supported.");
    }
    // In property mode this reaches the property, which is what a caller means by it.
    void SetValueWithoutNotify(T value) override {
        // The constant has no listeners, so for it this equals SetValue.
        if (_mode == Mode::Property) {
            _property->SetValueWithoutNotify(std::move(value));
        } else {
            _value = std::move(value);
        }
    }
    std::any ObjectValue() const override { return StateBox<T>::Box(Value()); }
    // Goes through SetValue, so a boxed write follows the mode and notifies as a typed write
    // would.
    void SetObjectValue(const std::any& value) override { SetValue(StateBox<T>::Unbox(value)); }
    // Throws in value mode, so callers that want to observe changes must test InPropertyMode()
    // first.
    IEventSource<>& VoidValueChanged() override { return PropertyOnly().VoidValueChanged(); }
    IEventSource<T, T>& ValueChanged() override { return PropertyOnly().ValueChanged(); }
    void InvokeUpdate() override { PropertyOnly().InvokeUpdate(); }
    operator T() const { return Value(); }

    // Serialized form.
    Mode& ModeField() { return _mode; }
    T& ValueField() { return _value; }
    // Returns the shared pointer itself, so assigning to it detaches this provider from its
    // copies, while changing the object it points to reaches them all.
    std::shared_ptr<Runtime::Property<T>>& PropertyField() { return _property; }

private:
    Runtime::Property<T>& PropertyOnly() const {
        // Guards the members that have no meaning for a constant; an unbound property passes here
        // and throws later, in the property's own call.
        if (_mode != Mode::Property) {
            throw Engine::NotSupportedError("Specified method is not supported.");
        }
        return *_property;
    }

    Mode _mode = Mode::Property;
    std::shared_ptr<Runtime::Property<T>> _property;
    T _value{};
};

} // namespace Tavrin::MVVM::Runtime

namespace Engine {

// {"_mode": "Property" | "Value" | 0 | 1, "_property": member GUID, "_value": ...}; a bare value is a
// constant. A copy made by cloning gets its own property object.
template <typename T>
struct Serializer<Tavrin::MVVM::Runtime::ValueProvider<T>> {
    using Provider = Tavrin::MVVM::Runtime::ValueProvider<T>;
    using Mode = Tavrin::MVVM::Runtime::ValueProviderMode;

    static void Write(const Provider& v, nlohmann::json& out, WriteContext& ctx) {
        // The field accessors are not const, so the cast is needed to reach them; the provider is
        // just read.
        auto& p = const_cast<Provider&>(v);
        out = nlohmann::json::object();
        Serializer<Mode>::Write(p.ModeField(), out["_mode"], ctx);
        // Both the reference and the constant are written whatever the mode, so the inactive one
        // survives a save and a load.
        Serializer<Tavrin::MVVM::Runtime::Property<T>>::Write(*p.PropertyField(), out["_property"], ctx);
        Serializer<T>::Write(p.ValueField(), out["_value"], ctx);
    }
    static void Read(Provider& v, const nlohmann::json& in, ReadContext& ctx) {
        // A new object comes first, so loading one provider does not re-target others that shared
        // the old one. It also clears the old reference when the input is a bare constant.
        v.PropertyField() = std::make_shared<Tavrin::MVVM::Runtime::Property<T>>();
        // An object with none of the three keys is taken as the constant itself, so a T stored as
        // an object can be written bare: {"x": 1} goes whole to T's reader.
        if (!in.is_object() ||
            (!in.contains("_mode") && !in.contains("_property") && !in.contains("_value"))) {
            v.ModeField() = Mode::Value;
            Serializer<T>::Read(v.ValueField(), in, ctx);
            return;
        }
        // Set before the key is looked for, so an object without "_mode" reads as property mode
        // and not as whatever the provider held before.
        v.ModeField() = Mode::Property;
        if (in.contains("_mode")) {
            ReadContext::Scope s(ctx, "_mode");
            Serializer<Mode>::Read(v.ModeField(), in["_mode"], ctx);
        }
        if (in.contains("_property")) {
            ReadContext::Scope s(ctx, "_property");
            Serializer<Tavrin::MVVM::Runtime::Property<T>>::Read(*v.PropertyField(), in["_property"], ctx);
        }
        // Without this key the provider keeps the constant it already had.
        if (in.contains("_value")) {
            ReadContext::Scope s(ctx, "_value");
            Serializer<T>::Read(v.ValueField(), in["_value"], ctx);
        }
    }
    static void Copy(Provider& d, const Provider& s, CloneContext& ctx) {
        auto& src = const_cast<Provider&>(s);
        d.ModeField() = src.ModeField();
        Serializer<T>::Copy(d.ValueField(), src.ValueField(), ctx);
        // A plain assignment of the pointer would tie the clone to the source. With its own
        // object, the clone can be re-targeted to a member of a cloned model while the source
        // keeps its member.
        d.PropertyField() = std::make_shared<Tavrin::MVVM::Runtime::Property<T>>();
        // An unbound source passes null, which leaves the clone unbound too.
        d.PropertyField()->SetReference(src.PropertyField()->Reference());
    }
};

} // namespace Engine

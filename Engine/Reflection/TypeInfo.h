#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class Reflectable;
class Object;
class TypeInfo;
struct ReadContext;
struct WriteContext;
struct CloneContext;

enum class TypeKind { Class, Value, Enum, Interface };

// One serialized field of a registered type. The accessor takes a pointer to an object of the owning
// type (base-class fields are re-based when the derived type is finalised).
struct FieldInfo {
    std::string name;
    std::vector<std::string> aliases;
    // Markers other layers attach to a field (a binding marker, say).
    std::vector<std::string> tags;
    std::type_index type = typeid(void);
    std::string typeName; // registered full name of the field's type, or its C++ name
    std::function<void*(void*)> address;
    void (*write)(const void* field, nlohmann::json& out, WriteContext& ctx) = nullptr;
    void (*read)(void* field, const nlohmann::json& in, ReadContext& ctx) = nullptr;
    void (*copy)(void* dst, const void* src, CloneContext& ctx) = nullptr;
    // Set for fields that refer to an engine object (object references, asset pointers), so one
    // such field can take another's object when their referenced kinds differ; the setter refuses
    // (returns false) an object that is not of its kind.
    Object* (*getObject)(const void* field) = nullptr;
    bool (*setObject)(void* field, Object* object) = nullptr;
    const TypeInfo* declaringType = nullptr;
    // The numbers the field can use (each part of a vector, for vectors); content outside them
    // is refused and the field keeps its value.
    std::optional<double> min, max;

    bool Matches(std::string_view n) const;
    bool HasTag(std::string_view tag) const;
    // The value of the first "key:value" tag with this key; none when no tag has it.
    std::optional<std::string_view> TagValue(std::string_view key) const;
    void* Address(void* object) const { return address(object); }
    const void* Address(const void* object) const { return address(const_cast<void*>(object)); }
    template <typename T>
    T* As(void* object) const {
        return type == typeid(T) ? static_cast<T*>(address(object)) : nullptr;
    }
};

struct EnumValue {
    std::string name;
    std::int64_t value;
};

// What the registry knows of one C++ type: names, ancestry, how to create it and its serialized fields.
class TypeInfo {
public:
    const std::string& FullName() const { return m_fullName; }
    const std::string& Name() const { return m_name; }
    const std::string& Namespace() const { return m_namespace; }
    const std::string& Module() const { return m_module; }
    std::type_index CppType() const { return m_cppType; }
    TypeKind Kind() const { return m_kind; }
    const TypeInfo* Base() const { return m_base; }
    const std::vector<const TypeInfo*>& Interfaces() const { return m_interfaces; }
    bool IsRegistered() const { return m_registered; }

    // True when this type is other, derives from it or implements it.
    bool IsAssignableTo(const TypeInfo& other) const;
    template <typename T>
    bool IsAssignableTo() const;

    bool CanCreate() const {
        return static_cast<bool>(m_createReflectable) || static_cast<bool>(m_createValue);
    }
    // Creates a polymorphic instance (types deriving from Reflectable).
    std::unique_ptr<Reflectable> Create() const;
    // Creates an instance of any default-constructible registered type; the pointer is to the exact type.
    std::shared_ptr<void> CreateValue() const;
    // Pointer to the exact type of an instance known by its polymorphic root.
    void* FromReflectable(Reflectable* r) const { return m_fromReflectable ? m_fromReflectable(r) : nullptr; }

    const std::vector<FieldInfo>& Fields() const { return m_fields; }
    const FieldInfo* FindField(std::string_view name) const;
    // The field values of a freshly created instance, as JSON.
    const nlohmann::json& Defaults() const;

    const std::vector<EnumValue>& EnumValues() const { return m_enumValues; }
    std::optional<std::int64_t> EnumValueOf(std::string_view name) const;
    const std::string* EnumNameOf(std::int64_t value) const;
    // Whether the number is a value of this enumeration: a listed one, or for bit flags any
    // combination of listed bits. True for an enumeration that lists nothing.
    bool EnumAccepts(std::int64_t value) const;
    bool EnumIsFlags() const { return m_enumFlags; }

    // Component settings.
    int ExecutionOrder() const { return m_executionOrder; }
    const std::vector<std::type_index>& RequiredComponents() const { return m_required; }
    bool UsesUpdate() const { return m_usesUpdate; }
    bool UsesLateUpdate() const { return m_usesLateUpdate; }
    bool UsesPhysicsStep() const { return m_usesPhysicsStep; }
    bool UsesGui() const { return m_usesGui; }
    bool DisallowMultiple() const { return m_disallowMultiple; }
    // Most components of this type (or derived from it) one scene or template file may make; 0 for
    // no limit.
    int MostPerLoad() const { return m_mostPerLoad; }

private:
    friend class TypeRegistry;
    template <typename T>
    friend class TypeBuilder;

    std::string m_fullName, m_name, m_namespace, m_module;
    std::type_index m_cppType = typeid(void);
    TypeKind m_kind = TypeKind::Class;
    bool m_registered = false;
    bool m_finalized = false;
    std::optional<std::type_index> m_baseIndex;
    std::vector<std::type_index> m_interfaceIndices;
    void* (*m_toBase)(void*) = nullptr;
    const TypeInfo* m_base = nullptr;
    std::vector<const TypeInfo*> m_interfaces;
    std::function<Reflectable*()> m_createReflectable;
    std::function<std::shared_ptr<void>()> m_createValue;
    void* (*m_fromReflectable)(Reflectable*) = nullptr;
    std::vector<FieldInfo> m_ownFields;
    std::vector<FieldInfo> m_fields;
    mutable std::optional<nlohmann::json> m_defaults;
    std::vector<EnumValue> m_enumValues;
    bool m_enumFlags = false;
    std::optional<int> m_ownExecutionOrder;
    int m_executionOrder = 0;
    std::vector<std::type_index> m_required;
    bool m_usesUpdate = false, m_usesLateUpdate = false, m_usesPhysicsStep = false, m_usesGui = false;
    bool m_disallowMultiple = false;
    int m_mostPerLoad = 0;
};

} // namespace Engine

/*
 * Turns what the compiler knows of a C++ type into the type-erased names, casts, factories and
 * field accessors of a TypeInfo record. The macros at the end queue a description during static
 * initialisation; when the registry drains its queue, the record is declared, given defaults,
 * described through chained calls and then finalised. The builder holds no state but a reference
 * to that record, so calls take effect at once and their order matters: Alias, Range and Tag act
 * on the field added last.
 */
#pragma once

#include <limits>
#include <string>
#include <type_traits>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/Serializer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/Component.h"

namespace Engine {

namespace Detail {
// Field kinds that refer to an engine object: weak object references and asset pointers.
template <typename F>
struct IsObjectRef : std::false_type {};
template <typename U>
struct IsObjectRef<Ref<U>> : std::true_type {
    using Target = U;
    static Object* Get(const Ref<U>& r) { return r.Get(); }
    static void Set(Ref<U>& r, U* object) { r.Reset(object); }
};
// Matches raw pointers only when the pointee derives from Asset; other pointers fall back to the
// false case and get no object accessors. Set stores the bare pointer and takes no ownership.
template <typename U>
requires std::is_base_of_v<Asset, U>
struct IsObjectRef<U*> : std::true_type {
    using Target = U;
    static Object* Get(U* const& p) { return p; }
    static void Set(U*& p, U* object) { p = object; }
};
} // namespace Detail

// Describes a type to the registry:
//
//   ENGINE_REFLECT(Health) {
//       type.Name("Game.Scripts.Runtime.Health").Module("Game").Base<Component>()
//           .Field("_maxHealth", &Health::_maxHealth).Alias("maxHp")
//           .ExecutionOrder(-200);
//   }
//
// Types with private serialized fields declare `static void Reflect(Engine::TypeBuilder<T>&);`
// and register it with ENGINE_REFLECT_MEMBER(T).
template <typename T>
class TypeBuilder {
public:
    // The record must outlive the builder, which writes straight into it.
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    // Queues a description to run when the registry is first used.
    static void Enqueue(void (*describe)(TypeBuilder<T>&)) {
        TypeRegistry::Enqueue([describe](TypeRegistry& registry) {
            TypeInfo& info = registry.Declare(typeid(T));
            TypeBuilder<T> builder(info);
            // Defaults run before the description so that calls such as Interface() can override
            // them. The registered flag has to be set before Finalize, which enters only
            // registered types in the name index.
            builder.Defaults();
            info.m_registered = true;
            describe(builder);
            registry.Finalize(info);
        });
    }

    // Registers T without a description (named after its C++ type, not findable by name).
    static const TypeInfo& Ensure() {
        // A record made by TypeRegistry::Get exists but has no factories, so being found is not
        // enough: unless it is registered or can create instances, it is declared again and filled
        // in here. The registered flag stays false, which keeps the type out of name lookups.
        auto& registry = TypeRegistry::Instance();
        if (const TypeInfo* found = registry.Find(typeid(T))) {
            if (found->IsRegistered() || found->CanCreate()) {
                return *found;
            }
        }
        TypeInfo& info = registry.Declare(typeid(T));
        TypeBuilder<T> builder(info);
        builder.Defaults();
        registry.Finalize(info);
        return info;
    }

    // Splits at the last dot: "Game.Scripts.Runtime.Health" gives namespace "Game.Scripts.Runtime"
    // and name "Health". Without a dot the namespace is empty. The full string is moved last
    // because both parts are cut from it.
    TypeBuilder& Name(std::string fullName) {
        auto dot = fullName.rfind('.');
        m_info.m_namespace = dot == std::string::npos ? std::string() : fullName.substr(0, dot);
        m_info.m_name = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
        m_info.m_fullName = std::move(fullName);
        return *this;
    }
    TypeBuilder& Module(std::string module) {
        m_info.m_module = std::move(module);
        return *this;
    }
    // Keeps the base as a type index, since its record may not exist yet; Finalize resolves it to
    // a pointer. A second call replaces the first.
    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base<B>() needs T to derive from B");
        m_info.m_baseIndex = std::type_index(typeid(B));
        // The cast goes through T* because a void* carries no layout: with multiple inheritance
        // the B part may lie at an offset inside T, and inherited fields are reached through this
        // adjusted pointer.
        m_info.m_toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }
    // Needs no cast function, unlike Base, because Finalize copies no fields from interfaces; they
    // only count in IsAssignableTo.
    template <typename I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T>, "Implements<I>() needs T to derive from I");
        m_info.m_interfaceIndices.emplace_back(typeid(I));
        return *this;
    }
    TypeBuilder& Interface() {
        m_info.m_kind = TypeKind::Interface;
        return *this;
    }

    // C is deduced from the member pointer, and the pointer later given to the accessor must point
    // at a C object. The accessor captures the member and so needs a std::function; write, read
    // and copy capture nothing and fit plain function pointers, with F fixed at compile time.
    template <typename F, typename C = T>
    requires std::is_class_v<C> TypeBuilder& Field(std::string name, F C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = typeid(F);
        f.address = [member](void* p) -> void* { return &(static_cast<C*>(p)->*member); };
        f.write = [](const void* field, nlohmann::json& out, WriteContext& ctx) {
            Serializer<F>::Write(*static_cast<const F*>(field), out, ctx);
        };
        f.read = [](void* field, const nlohmann::json& in, ReadContext& ctx) {
            Serializer<F>::Read(*static_cast<F*>(field), in, ctx);
        };
        f.copy = [](void* dst, const void* src, CloneContext& ctx) {
            Serializer<F>::Copy(*static_cast<F*>(dst), *static_cast<const F*>(src), ctx);
        };
        // For other field types both accessors stay null, which is how callers can tell that a
        // field refers to no object.
        if constexpr (Detail::IsObjectRef<F>::value) {
            using Target = typename Detail::IsObjectRef<F>::Target;
            f.getObject = [](const void* field) -> Object* {
                return Detail::IsObjectRef<F>::Get(*static_cast<const F*>(field));
            };
            f.setObject = [](void* field, Object* object) {
                // A null object also casts to null, but it is accepted and clears the field. Only
                // a non-null object of another kind is refused, and then the field is left as it
                // was.
                auto* typed = dynamic_cast<Target*>(object);
                if (object && !typed) {
                    return false;
                }
                Detail::IsObjectRef<F>::Set(*static_cast<F*>(field), typed);
                return true;
            };
        }
        // Stays the declaring type's record even in the copies that Finalize makes for derived
        // types.
        f.declaringType = &m_info;
        m_info.m_ownFields.push_back(std::move(f));
        return *this;
    }
    // An older name under which the last field may appear in stored data.
    TypeBuilder& Alias(std::string oldName) {
        // Does nothing when no field has been added yet; Range and Tag behave the same way.
        if (!m_info.m_ownFields.empty()) {
            m_info.m_ownFields.back().aliases.push_back(std::move(oldName));
        }
        return *this;
    }

    // The numbers the last field can use; content giving others is refused with an error and the
    // field keeps its value. The upper end defaults to the largest float.
    TypeBuilder& Range(double min, double max = std::numeric_limits<float>::max()) {
        // Only records the limits, so Range(0) leaves max at about 3.4e38; nothing is compared
        // here.
        if (!m_info.m_ownFields.empty()) {
            m_info.m_ownFields.back().min = min;
            m_info.m_ownFields.back().max = max;
        }
        return *this;
    }

    // A marker on the last field, read by other layers through FieldInfo::HasTag.
    TypeBuilder& Tag(std::string tag) {
        if (!m_info.m_ownFields.empty()) {
            m_info.m_ownFields.back().tags.push_back(std::move(tag));
        }
        return *this;
    }

    // Values are kept as signed 64-bit numbers, so an unsigned enumerator above that range is
    // stored as negative. When two names share a value, the one listed first is the name given
    // back for it.
    TypeBuilder& Value(std::string name, T value) requires std::is_enum_v<T> {
        m_info.m_enumValues.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }
    // The enumeration's values are bits that combine.
    TypeBuilder& Flags() requires std::is_enum_v<T> {
        m_info.m_enumFlags = true;
        return *this;
    }

    // Kept apart from the effective order so that an explicit 0 differs from no call: under a base
    // with -200, ExecutionOrder(0) gives 0, while leaving the call out inherits -200.
    TypeBuilder& ExecutionOrder(int order) {
        m_info.m_ownExecutionOrder = order;
        return *this;
    }
    template <typename C>
    TypeBuilder& Requires() {
        static_assert(std::is_base_of_v<Component, C>, "Requires<C>() takes a component type");
        // Makes sure C has a record with its factories even if it has no description. If C is
        // described later, Declare starts that record afresh.
        TypeBuilder<C>::Ensure();
        m_info.m_required.emplace_back(typeid(C));
        return *this;
    }
    // Applies to this record alone: Finalize does not hand it down to derived types.
    TypeBuilder& DisallowMultiple() {
        m_info.m_disallowMultiple = true;
        return *this;
    }
    // Most components of this type one scene or template file may make: a limit for what costs
    // more with each other one, well above what a real level holds.
    TypeBuilder& MostPerLoad(int count) {
        m_info.m_mostPerLoad = count;
        return *this;
    }

private:
    void Defaults() {
        m_info.m_cppType = typeid(T);
        if (m_info.m_fullName.empty()) {
            Name(TypeRegistry::DemangledName(typeid(T)));
        }
        if constexpr (std::is_enum_v<T>) {
            m_info.m_kind = TypeKind::Enum;
        } else if constexpr (std::is_polymorphic_v<T>) {
            m_info.m_kind = TypeKind::Class;
        } else {
            m_info.m_kind = TypeKind::Value;
        }
        // The cast back must be dynamic, as it works through virtual bases too and gives null for
        // an object of another type. Abstract types and those without a default constructor get no
        // factory, so CanCreate() is false for them.
        if constexpr (std::is_base_of_v<Reflectable, T>) {
            m_info.m_fromReflectable = [](Reflectable* r) -> void* { return dynamic_cast<T*>(r); };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
                m_info.m_createReflectable = []() -> Reflectable* { return new T(); };
            }
        } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> &&
                             !std::is_enum_v<T>) {
            // The shared pointer keeps the deleter for T, so the value is destroyed properly
            // although it is handed out as void.
            m_info.m_createValue = []() { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        }
        // Finds overrides at compile time. If T inherits OnUpdate untouched, &T::OnUpdate has the
        // type of a Component member; an override in T, or in a class between the two, changes the
        // class in that type and sets the flag. The hooks must be accessible here and not
        // overloaded, or the expression does not compile.
        if constexpr (std::is_base_of_v<Component, T>) {
            m_info.m_usesUpdate = !std::is_same_v<decltype(&T::OnUpdate), decltype(&Component::OnUpdate)>;
            m_info.m_usesLateUpdate =
                !std::is_same_v<decltype(&T::OnLateUpdate), decltype(&Component::OnLateUpdate)>;
            m_info.m_usesPhysicsStep =
                !std::is_same_v<decltype(&T::OnPhysicsStep), decltype(&Component::OnPhysicsStep)>;
            m_info.m_usesGui = !std::is_same_v<decltype(&T::OnDrawGui), decltype(&Component::OnDrawGui)>;
        }
    }

    TypeInfo& m_info;
};

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// Describes T in a source file: ENGINE_REFLECT(T) { type.Name("Ns.T").Field(...); }
#define ENGINE_REFLECT(T)                                                                                    \
    static void ENGINE_CONCAT(engineReflect_, __LINE__)(::Engine::TypeBuilder<T> & type);                    \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engineRegistered_, __LINE__) =                          \
        (::Engine::TypeBuilder<T>::Enqueue(&ENGINE_CONCAT(engineReflect_, __LINE__)), true);                 \
    static void ENGINE_CONCAT(engineReflect_, __LINE__)([[maybe_unused]] ::Engine::TypeBuilder<T> & type)

// Registers T's own static Reflect(TypeBuilder<T>&).
#define ENGINE_REFLECT_MEMBER(T)                                                                             \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engineRegistered_, __LINE__) =                          \
        (::Engine::TypeBuilder<T>::Enqueue(&T::Reflect), true)

} // namespace Engine

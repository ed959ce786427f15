#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Reflection/TypeInfo.h"

namespace Tavrin::Tweening::Runtime {

class ITweenModule;

// Field markers of module kinds, as string tags on their registered fields:
//   "BindBlackboardField:<blackboard field>"  the field is filled from that blackboard field;
//   "DisplayIf:<bool property>"               the binding is shown only while the property is true;
//   "ObjectType:<registered type name>"       the objects the editor offers for the binding;
//   "TweenModuleProperty:<bool property>"     the field is shown only while the property is true
//                                             ("TweenModuleProperty:!<name>": while it is false).
namespace TweenModuleTags {
inline constexpr std::string_view BindBlackboardField = "BindBlackboardField:";
inline constexpr std::string_view DisplayIf = "DisplayIf:";
inline constexpr std::string_view ObjectType = "ObjectType:";
inline constexpr std::string_view TweenModuleProperty = "TweenModuleProperty:";

// The text after the prefix of the field's first tag with that prefix.
std::optional<std::string_view> Find(const Engine::FieldInfo& field, std::string_view prefix);
inline std::string Make(std::string_view prefix, std::string_view value) {
    return std::string(prefix) + std::string(value);
}
} // namespace TweenModuleTags

struct TweenModulePropertyContext;

// Editor metadata: a module field shown only while a bool property of the module holds.
class TweenModulePropertyAttribute {
public:
    explicit TweenModulePropertyAttribute(std::string conditionName, bool inverseCondition = false)
        : m_conditionName(std::move(conditionName)), m_inverseCondition(inverseCondition) {}

    const std::string& ConditionName() const { return m_conditionName; }
    bool InverseCondition() const { return m_inverseCondition; }
    // The tag that carries this attribute on a registered field.
    std::string Tag() const;

    using Context = TweenModulePropertyContext;

    // The marked fields of a module kind, in declaration order, whose condition property exists.
    static std::vector<Context> GetherContexts(const Engine::TypeInfo& tweenModuleType);

private:
    std::string m_conditionName;
    bool m_inverseCondition;
};

struct TweenModulePropertyContext {
    TweenModulePropertyAttribute Attribute;
    const Engine::FieldInfo* FieldInfo = nullptr;
    // Whether the field is shown for this module now.
    bool IsActive(const ITweenModule& module) const;
};

} // namespace Tavrin::Tweening::Runtime

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Reflection/TypeInfo.h"

namespace Tavrin::Tweening::Runtime {

// A module field that a blackboard field fills when a tween is built from a template. Module kinds
// carry it as string tags on their registered fields:
//   "BindBlackboardField:<blackboard field>", and optionally "DisplayIf:<bool property>",
//   "ObjectType:<kind>", "DisplayName:<text>", "Tooltip:<text>".
struct BindBlackboardFieldAttribute {
    static constexpr const char* FieldPathTag = "BindBlackboardField";
    static constexpr const char* DisplayIfTag = "DisplayIf";
    static constexpr const char* DisplayNameTag = "DisplayName";
    static constexpr const char* TooltipTag = "Tooltip";
    static constexpr const char* ObjectTypeTag = "ObjectType";

    /// Name of the blackboard field that supplies the value.
    std::string FieldPath;
    /// Bool property of the module that decides whether the editor shows the binding; empty: always.
    std::string DisplayIf;
    std::string DisplayName;
    std::string Tooltip;
    /// The kind of objects the editor offers; empty: the field's own kind.
    std::string ObjectType;

    // The binding a registered field carries, if any.
    static std::optional<BindBlackboardFieldAttribute> From(const Engine::FieldInfo& field);
    // The tags that declare this binding on a field.
    std::vector<std::string> Tags() const;
};

} // namespace Tavrin::Tweening::Runtime

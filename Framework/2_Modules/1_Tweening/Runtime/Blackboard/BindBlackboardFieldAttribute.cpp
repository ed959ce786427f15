/*
 * Converts a blackboard binding between its struct form and the string tags on a reflected field.
 * From reads the tags and Tags writes them, both using the same key constants.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/BindBlackboardFieldAttribute.h"

namespace Tavrin::Tweening::Runtime {

std::optional<BindBlackboardFieldAttribute>
BindBlackboardFieldAttribute::From(const Engine::FieldInfo& field) {
    auto path = field.TagValue(FieldPathTag);
    if (!path) {
        return std::nullopt;
    }
    // A missing tag becomes an empty string, which the struct treats as "not given".
    auto text = [&field](const char* key) {
        auto value = field.TagValue(key);
        return value ? std::string(*value) : std::string();
    };
    BindBlackboardFieldAttribute attribute;
    attribute.FieldPath = std::string(*path);
    attribute.DisplayIf = text(DisplayIfTag);
    attribute.DisplayName = text(DisplayNameTag);
    attribute.Tooltip = text(TooltipTag);
    attribute.ObjectType = text(ObjectTypeTag);
    return attribute;
}

std::vector<std::string> BindBlackboardFieldAttribute::Tags() const {
    // The path tag is written unconditionally, since From finds no binding without it: a path of
    // alpha gives "BindBlackboardField:alpha". Empty optional texts are left out below.
    std::vector<std::string> tags{std::string(FieldPathTag) + ":" + FieldPath};
    auto add = [&tags](const char* key, const std::string& value) {
        if (!value.empty()) {
            tags.push_back(std::string(key) + ":" + value);
        }
    };
    add(DisplayIfTag, DisplayIf);
    add(DisplayNameTag, DisplayName);
    add(TooltipTag, Tooltip);
    add(ObjectTypeTag, ObjectType);
    return tags;
}

} // namespace Tavrin::Tweening::Runtime

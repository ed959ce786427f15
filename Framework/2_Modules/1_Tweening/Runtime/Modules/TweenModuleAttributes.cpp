/*
 * Links fields to named conditions through string tags. An attribute writes its condition as a
 * tag, GetherContexts reads such tags back from a type's fields, and each resulting context can
 * then be tested against a live module with IsActive.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModuleAttributes.h"

#include <memory>

#include "Engine/Core/Object.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ITweenModule.h"

namespace Tavrin::Tweening::Runtime {

std::optional<std::string_view> TweenModuleTags::Find(const Engine::FieldInfo& field,
                                                      std::string_view prefix) {
    // The prefixes carry the separator; the field's lookup takes the bare key.
    if (prefix.ends_with(':')) {
        prefix.remove_suffix(1);
    }
    return field.TagValue(prefix);
}

// A leading "!" marks an inverted condition, and GetherContexts parses the same form, so the two
// must change together.
std::string TweenModulePropertyAttribute::Tag() const {
    return TweenModuleTags::Make(TweenModuleTags::TweenModuleProperty,
                                 (m_inverseCondition ? "!" : "") + m_conditionName);
}

bool TweenModulePropertyContext::IsActive(const ITweenModule& module) const {
    const std::optional<bool> value = module.FindCondition(Attribute.ConditionName());
    // An unknown condition counts as inactive even when inverted. A known one is active when its
    // value differs from the inverse flag: false with inverse set gives true.
    return value.has_value() && (*value != Attribute.InverseCondition());
}

std::vector<TweenModulePropertyAttribute::Context>
TweenModulePropertyAttribute::GetherContexts(const Engine::TypeInfo& tweenModuleType) {
    std::vector<Context> contexts;
    // Whether a condition exists is asked of an instance of the kind.
    std::unique_ptr<Engine::Reflectable> sample = tweenModuleType.Create();
    const auto* module = dynamic_cast<const ITweenModule*>(sample.get());
    // A null sample ends here too, as does a type that is not a tween module.
    if (!module) {
        return contexts;
    }
    for (const Engine::FieldInfo& field : tweenModuleType.Fields()) {
        std::optional<std::string_view> condition =
            TweenModuleTags::Find(field, TweenModuleTags::TweenModuleProperty);
        if (!condition) {
            continue;
        }
        const bool inverse = condition->starts_with('!');
        // "!ready" gives the name "ready" with inverse set.
        std::string name(inverse ? condition->substr(1) : *condition);
        if (!module->FindCondition(name).has_value()) {
            continue;
        }
        // Keeps a pointer to the field, so the context must not outlive the type's field list.
        contexts.push_back({TweenModulePropertyAttribute(std::move(name), inverse), &field});
    }
    return contexts;
}

} // namespace Tavrin::Tweening::Runtime

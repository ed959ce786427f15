/*
 * Keeps the rules as written in m_rules and derives from them m_parsed, a flat list with one entry
 * per class and property that Find searches. Both AddRule and loading run Parse, so the list
 * follows the rules.
 */
#include "Engine/UI/Document/StyleSheet.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine::Document {

ENGINE_REFLECT(StyleProperty) {
    type.Name("Engine.Document.StyleProperty")
        .Field("name", &StyleProperty::name)
        .Field("value", &StyleProperty::value);
}
ENGINE_REFLECT(StyleRule) {
    type.Name("Engine.Document.StyleRule")
        .Field("selector", &StyleRule::selector)
        .Field("properties", &StyleRule::properties);
}

void StyleSheet::Reflect(TypeBuilder<StyleSheet>& type) {
    type.Name("Engine.Document.StyleSheet")
        .Module("Engine")
        .Base<Asset>()
        .Field("rules", &StyleSheet::m_rules);
}
ENGINE_REFLECT_MEMBER(StyleSheet);

void StyleSheet::AddRule(StyleRule rule) {
    m_rules.push_back(std::move(rule));
    Parse();
}

// Only the rules are reflected, so the flat list has to be built once they are loaded.
void StyleSheet::OnAfterLoad() {
    Parse();
}

void StyleSheet::Parse() {
    // Rebuilding ends the life of the strings Find returned pointers to.
    m_parsed.clear();
    for (const StyleRule& rule : m_rules) {
        const std::string& s = rule.selector;
        // Only single class selectors are understood; a rule with any other selector is left out.
        const bool simple = s.size() > 1 && s[0] == '.' && s.find_first_of(" .#>:,", 1) == std::string::npos;
        if (!simple) {
            Log::ErrorF("Style sheet {0}: selector \"{1}\" is not a single class selector", Name(), s);
            continue;
        }
        for (const StyleProperty& p : rule.properties) {
            // Entries keep the rule order, which lets a later rule win in Find.
            m_parsed.push_back({s.substr(1), p.name, p.value});
        }
    }
    StyleStamp::Bump();
}

} // namespace Engine::Document

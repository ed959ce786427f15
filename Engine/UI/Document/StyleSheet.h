#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/UI/Document/Style.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Engine::Document {

struct StyleProperty {
    std::string name;
    std::string value;
};

// One rule: a class selector (".name") and its properties.
struct StyleRule {
    std::string selector;
    std::vector<StyleProperty> properties;
};

// A style sheet attached to elements: its class rules reach the element it is attached to and every
// element below. Display and visibility are resolved from them, and the layout reads sizes, flex
// factors and the direction; other properties are kept for a drawing backend.
class StyleSheet : public Asset {
public:
    static void Reflect(TypeBuilder<StyleSheet>& type);

    const std::vector<StyleRule>& Rules() const { return m_rules; }
    void AddRule(StyleRule rule);

    // The value of the last rule for one of the classes that sets the property, if any.
    template <typename Classes>
    const std::string* Find(const Classes& classes, const std::string& property) const {
        const std::string* found = nullptr;
        for (const Parsed& rule : m_parsed) {
            if (rule.property != property) {
                continue;
            }
            for (const std::string& c : classes) {
                if (c == rule.className) {
                    found = &rule.value;
                    break;
                }
            }
        }
        return found;
    }

    void OnAfterLoad() override;

private:
    struct Parsed {
        std::string className;
        std::string property;
        std::string value;
    };
    void Parse();

    std::vector<StyleRule> m_rules;
    std::vector<Parsed> m_parsed;
};

} // namespace Engine::Document

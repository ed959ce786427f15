#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Sdk::Localization {

// Named parameters of a localised text. With a template and a text on the same object, localising
// writes the template with every "{[NAME]}" replaced by the parameter's value.
class LocalizationParamsManager : public Engine::Component {
public:
    struct Param {
        std::string Name;
        std::string Value;
    };

    static void Reflect(Engine::TypeBuilder<LocalizationParamsManager>& type);

    // An unknown name adds the parameter.
    void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
    // Empty for an unknown name.
    std::string GetParameterValue(const std::string& name) const;
    const std::vector<Param>& Params() const { return _params; }
    void SetTemplate(std::string text) { _template = std::move(text); }
    // Writes the text now.
    void Localize();

    void OnEnable() override { Localize(); }

private:
    std::vector<Param> _params;
    /// The text before its parameters are filled in; empty leaves the text alone.
    std::string _template;
};

} // namespace Sdk::Localization

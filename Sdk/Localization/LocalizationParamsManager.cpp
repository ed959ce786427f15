/*
 * Fills a text template from named parameters and writes the result to the text component on the
 * same object. Setting a parameter updates the stored list and, unless told otherwise, rewrites
 * the text.
 */
#include "Sdk/Localization/LocalizationParamsManager.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Graphic.h"

namespace Sdk::Localization {

ENGINE_REFLECT(LocalizationParamsManager::Param) {
    type.Name("Sdk.Localization.LocalizationParamsManager.Param")
        .Field("Name", &LocalizationParamsManager::Param::Name)
        .Field("Value", &LocalizationParamsManager::Param::Value);
}

void LocalizationParamsManager::Reflect(Engine::TypeBuilder<LocalizationParamsManager>& type) {
    type.Name("Sdk.Localization.LocalizationParamsManager")
        .Module("Sdk.Localization")
        .Base<Engine::Component>()
        .Field("_params", &LocalizationParamsManager::_params)
        .Field("_template", &LocalizationParamsManager::_template);
}
ENGINE_REFLECT_MEMBER(LocalizationParamsManager);

void LocalizationParamsManager::SetParameterValue(const std::string& name, const std::string& value,
                                                  bool localize) {
    auto it = std::find_if(_params.begin(), _params.end(), [&](const Param& p) { return p.Name == name; });
    if (it == _params.end()) {
        _params.push_back({name, value});
    } else {
        it->Value = value;
    }
    // Passing false lets a caller set several parameters and write the text once at the end.
    if (localize) {
        Localize();
    }
}

std::string LocalizationParamsManager::GetParameterValue(const std::string& name) const {
    auto it = std::find_if(_params.begin(), _params.end(), [&](const Param& p) { return p.Name == name; });
    return it == _params.end() ? std::string() : it->Value;
}

void LocalizationParamsManager::Localize() {
    auto* text = GetComponent<Engine::Text>();
    if (!text || _template.empty()) {
        return;
    }
    // Works on a copy, so the tokens survive in the template and later values can be filled in
    // again.
    std::string out = _template;
    for (const Param& p : _params) {
        const std::string token = "{[" + p.Name + "]}";
        // With N set to 5, "Level {[N]}" becomes "Level 5". The search resumes after the inserted
        // value, so a value containing its own token cannot loop forever; tokens of later
        // parameters inside it are still replaced.
        for (std::size_t at = out.find(token); at != std::string::npos;
             at = out.find(token, at + p.Value.size())) {
            out.replace(at, token.size(), p.Value);
        }
    }
    text->SetText(std::move(out));
}

} // namespace Sdk::Localization

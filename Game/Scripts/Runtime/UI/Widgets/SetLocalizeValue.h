/*
 * Declares the link between an int model property and one parameter of a localisation manager. The
 * manager, the parameter name and the property are authored data, and the connection exists only
 * between enable and disable.
 */
#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}
namespace Sdk::Localization {
class LocalizationParamsManager;
}

// Keeps a localisation parameter at an int value's decimal text while enabled.
class SetLocalizeValue : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<SetLocalizeValue>& type);

    void OnEnable() override;
    // The parameter keeps the last text written; disabling only ends the updates.
    void OnDisable() override { m_changed.Disconnect(); }

    // Authoring from code.
    void Set(Sdk::Localization::LocalizationParamsManager* manager, std::string paramName);
    Tavrin::MVVM::Runtime::Property<int>& ParamValue() { return _paramValue; }

private:
    // Does nothing while the manager reference is empty.
    void Apply();

    Engine::Ref<Sdk::Localization::LocalizationParamsManager> _localizationParamsManager;
    std::string _paramName;
    Tavrin::MVVM::Runtime::Property<int> _paramValue;

    Engine::ScopedConnection m_changed;
};

/*
 * Takes the sub-systems of the project settings through their life in two start-up steps. Before
 * the first scene, each listed one gets Init in list order. After the first scene, an updater
 * object is made that copies the same list and lets each sub-system subscribe. From then on the
 * updater turns its own start, update and destroy callbacks into events and Destory calls.
 */
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsInitializer.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Startup.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystem.h"
#include "Framework/1_Common/Runtime/SubSystems/SubSystemsProjectSettings.h"

namespace Tavrin::Common::Runtime {

ENGINE_REFLECT(SubSystem) {
    type.Name("Tavrin.Common.Runtime.SubSystem").Module("Tavrin.Common.Runtime").Base<Engine::Asset>();
}
void SubSystemsProjectSettings::Reflect(Engine::TypeBuilder<SubSystemsProjectSettings>& type) {
    type.Name("Tavrin.Common.Runtime.SubSystemsProjectSettings")
        .Module("Tavrin.Common.Runtime")
        .Base<ProjectSettings::Runtime::ProjectSettingsAsset<>>()
        .Field("_subSystems", &SubSystemsProjectSettings::_subSystems);
}
ENGINE_REFLECT_MEMBER(SubSystemsProjectSettings);
ENGINE_REFLECT(SubSystemsInitializer::Updater) {
    type.Name("Tavrin.Common.Runtime.SubSystemsInitializer.Updater")
        .Module("Tavrin.Common.Runtime")
        .Base<Engine::Component>();
}

namespace {
const SubSystemsProjectSettings* Settings() {
    const auto* settings = SubSystemsProjectSettings::Get();
    if (!settings) {
        Engine::Log::Error("The \"SubSystems\" project settings are not loaded; no sub-system starts.");
    }
    return settings;
}
} // namespace

void SubSystemsInitializer::InitializeSubsystems() {
    const auto* settings = Settings();
    if (!settings) {
        return;
    }
    const auto& list = settings->SubSystems();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Entries ahead of a null one have already been initialised: with a null at index 2,
        // sub-systems 0 and 1 have run Init and 3 never does.
        if (!list[i]) {
            throw Engine::Error(
                fmt::format("SubSystem at index {0} is null! Check your project settings.", i));
        }
        list[i]->Init();
    }
}

SubSystemsInitializer::Updater& SubSystemsInitializer::SpawnInstance() {
    auto* object = Engine::SceneObject::Create("subsystems_updater");
    auto* updater = object->AddComponent<Updater>();
    // Without this call the updater's list stays empty and no sub-system can subscribe.
    updater->Init();
    return *updater;
}

void SubSystemsInitializer::Updater::Init() {
    // Reads the settings directly instead of through Settings(), so a missing asset logs no second
    // error here and just leaves the list empty.
    if (const auto* settings = SubSystemsProjectSettings::Get()) {
        // The copy fixes which sub-systems OnDestroy shuts down, whatever later happens to the
        // settings' own list.
        _subSystems = settings->SubSystems();
    }
    Owner().KeepAcrossLoads();
    for (SubSystem* subSystem : _subSystems) {
        // Null entries are skipped here, while InitializeSubsystems throws on them.
        if (subSystem) {
            subSystem->SetupRefrences(*this);
        }
    }
}

void SubSystemsInitializer::Updater::OnStart() {
    if (onStart.HasSubscribers()) {
        onStart.Raise();
    }
}

void SubSystemsInitializer::Updater::OnUpdate() {
    if (onUpdate.HasSubscribers()) {
        onUpdate.Raise();
    }
}

void SubSystemsInitializer::Updater::OnDestroy() {
    // Every sub-system gets its shutdown, even when an earlier one fails.
    for (SubSystem* subSystem : _subSystems) {
        // Shutdown follows list order, the same as Init and not its reverse, so earlier
        // sub-systems have already had their Destory call when a later one gets its own.
        if (subSystem) {
            Engine::Runtime::Guard([&] { subSystem->Destory(); });
        }
    }
}

ENGINE_STARTUP(BeforeFirstScene, "sub-systems") {
    SubSystemsInitializer::InitializeSubsystems();
}
ENGINE_STARTUP(AfterFirstScene, "subsystems_updater") {
    SubSystemsInitializer::SpawnInstance();
}

} // namespace Tavrin::Common::Runtime

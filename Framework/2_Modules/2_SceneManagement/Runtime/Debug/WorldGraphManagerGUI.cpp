/*
 * Shows and logs what the scene workflows are doing. While the component is enabled, free
 * functions subscribed to the static level and environment events write one log line per event.
 * Separately, each GUI pass draws buttons that call the world graph manager and labels that read
 * its current state. The two halves share no data, and the component has no state of its own.
 */
#include "Framework/2_Modules/2_SceneManagement/Runtime/Debug/WorldGraphManagerGUI.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"

namespace Tavrin::SceneManagement::Runtime::Debug {

void WorldGraphManagerGUI::Reflect(Engine::TypeBuilder<WorldGraphManagerGUI>& type) {
    type.Name("Tavrin.SceneManagement.Runtime.Debug.WorldGraphManagerGUI")
        .Module("Tavrin.SceneManagement.Runtime")
        .Base<Engine::Component>();
}
ENGINE_REFLECT_MEMBER(WorldGraphManagerGUI);

namespace {

// Labels and buttons both start from this style, so a size change here reaches both.
Engine::GuiStyle Sized() {
    Engine::GuiStyle style;
    style.fontSize = 36;
    return style;
}

// A missing handle is written as "null", so the log line still appears.
std::string Text(const SceneHandle* handle) {
    return handle ? handle->ToString() : std::string("null");
}
std::string Text(Engine::Scene scene) {
    return scene.Name();
}

// The message is passed as an argument and not as part of the format, so braces in a scene name
// are printed as they are. The tags show the manager's name in bold yellow.
void Write(const WorldGraphManager* manager, const std::string& message) {
    Engine::Log::Write(Engine::LogType::Log,
                       fmt::format("<b><color=yellow>{0}</color></b>: {1}",
                                   manager ? manager->ToString() : std::string("null"), message));
}

// The handlers are free functions without state, so the events need no pointer to the component
// and Unsubscribe can name exactly the same function.
void BeforeLevelLoad(WorldGraphManager* m, SceneHandle* h) {
    Write(m, fmt::format("Before level loaded. Handle {0}", Text(h)));
}
// The "after" handlers also receive the scene, which the "before load" ones do not have.
void AfterLevelLoad(WorldGraphManager* m, SceneHandle* h, Engine::Scene s) {
    Write(m, fmt::format("After level loaded. Handle {0}, scene {1}", Text(h), Text(s)));
}
void BeforeEnvironmentLoad(WorldGraphManager* m, SceneHandle* h) {
    Write(m, fmt::format("Before environment loaded. Handle {0}", Text(h)));
}
void AfterEnvironmentLoad(WorldGraphManager* m, SceneHandle* h, Engine::Scene s) {
    Write(m, fmt::format("After environment loaded. Handle {0}, scene {1}", Text(h), Text(s)));
}
void BeforeCompletion(WorldGraphManager* m, SceneHandle* h, Engine::Scene s) {
    Write(m, fmt::format("Before level completed. Handle {0}, scene {1}", Text(h), Text(s)));
}
void AfterCompletion(WorldGraphManager* m, SceneHandle* h, Engine::Scene s) {
    Write(m, fmt::format("After level completed. Handle {0}, scene {1}", Text(h), Text(s)));
}
void BeforeReload(WorldGraphManager* m, SceneHandle* h, Engine::Scene s) {
    Write(m, fmt::format("Before level reload. Handle {0}, scene {1}", Text(h), Text(s)));
}

// Unlike Text, a null object gives an empty string here, so a label ends after its colon.
std::string NameOf(const Engine::Object* object) {
    return object ? object->Name() : std::string();
}

} // namespace

// Built on the first call and then reused, so drawing does not build a style in each pass.
const Engine::GuiStyle& WorldGraphManagerGUI::Defaults::lableStyle() {
    static const Engine::GuiStyle style = Sized();
    return style;
}
// Has its own static object, so the button style can be changed without touching the labels.
const Engine::GuiStyle& WorldGraphManagerGUI::Defaults::buttonStyle() {
    static const Engine::GuiStyle style = Sized();
    return style;
}

// Each subscription here needs its counterpart in OnDisable; a handler left out there would stay
// attached to the static events and keep logging while the component is disabled.
void WorldGraphManagerGUI::OnEnable() {
    WorldGraphManager::Level().BeforeLoad.Subscribe<&BeforeLevelLoad>();
    WorldGraphManager::Level().AfterLoad.Subscribe<&AfterLevelLoad>();
    WorldGraphManager::Environment().BeforeLoad.Subscribe<&BeforeEnvironmentLoad>();
    WorldGraphManager::Environment().AfterLoad.Subscribe<&AfterEnvironmentLoad>();
    WorldGraphManager::BeforeLevelCompletion().Subscribe<&BeforeCompletion>();
    WorldGraphManager::AfterLevelCompletion().Subscribe<&AfterCompletion>();
    WorldGraphManager::BeforeLevelReload().Subscribe<&BeforeReload>();
}

// Must list the same pairs of event and handler as OnEnable.
void WorldGraphManagerGUI::OnDisable() {
    WorldGraphManager::Level().BeforeLoad.Unsubscribe<&BeforeLevelLoad>();
    WorldGraphManager::Level().AfterLoad.Unsubscribe<&AfterLevelLoad>();
    WorldGraphManager::Environment().BeforeLoad.Unsubscribe<&BeforeEnvironmentLoad>();
    WorldGraphManager::Environment().AfterLoad.Unsubscribe<&AfterEnvironmentLoad>();
    WorldGraphManager::BeforeLevelCompletion().Unsubscribe<&BeforeCompletion>();
    WorldGraphManager::AfterLevelCompletion().Unsubscribe<&AfterCompletion>();
    WorldGraphManager::BeforeLevelReload().Unsubscribe<&BeforeReload>();
}

void WorldGraphManagerGUI::OnDrawGui() {
    // The rectangle is moved before it is used, so the first button is at y 160, not 50. The 110
    // step is the height of 100 plus a gap of 10: buttons at 160, 270 and 380, labels from 490 to
    // 930.
    Engine::Rect rect{50, 50, 800, 100};
    // Each call returns the same rectangle, so a result must be used before the next call moves
    // it. Adding or removing a row shifts the ones below it.
    auto next = [&rect]() -> const Engine::Rect& {
        rect.y += 110;
        return rect;
    };
    if (Engine::Gui::Button(next(), "Load next", Defaults::buttonStyle())) {
        WorldGraphManager::TryLoadNextLevel();
    }
    if (Engine::Gui::Button(next(), "Reload", Defaults::buttonStyle())) {
        WorldGraphManager::TryReloadLevel();
    }
    if (Engine::Gui::Button(next(), "Complete", Defaults::buttonStyle())) {
        WorldGraphManager::TryCompleteLevel();
    }
    // Read after the buttons, so the call made by a press in this pass has already been issued
    // when the labels are drawn.
    const SceneWorkflow& level = WorldGraphManager::Level();
    const SceneWorkflow& environment = WorldGraphManager::Environment();
    // The scene can be missing, so it is tested before its name is read.
    Engine::Gui::Label(next(),
                       "Loaded level scene: " + (level.Scene() ? level.Scene()->Name() : std::string()),
                       Defaults::lableStyle());
    Engine::Gui::Label(next(), "Loaded level handle: " + NameOf(level.Handle()), Defaults::lableStyle());
    Engine::Gui::Label(next(),
                       "Loaded environment scene: " +
                           (environment.Scene() ? environment.Scene()->Name() : std::string()),
                       Defaults::lableStyle());
    Engine::Gui::Label(next(), "Loaded environment handle: " + NameOf(environment.Handle()),
                       Defaults::lableStyle());
    Engine::Gui::Label(next(), "Current graph manager: " + NameOf(WorldGraphManager::CurrentManager()),
                       Defaults::lableStyle());
}

} // namespace Tavrin::SceneManagement::Runtime::Debug

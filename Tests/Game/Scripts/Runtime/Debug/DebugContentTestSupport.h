#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Document/StyleSheet.h"
#include "Engine/UI/Document/UIDocument.h"
#include "Engine/UI/Document/VisualTreeAsset.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"
#include "Game/Scripts/Runtime/Debug/DebugPanelContent.h"

namespace DebugContentTests {

// The shipped panel document and style sheets (loaded beforehand) on a new object that stays
// switched off, with the options tab on it; switching it on builds the tab.
inline Game::Scripts::Runtime::DebugPanelContent* AddOptionsPanel(Engine::Runtime& runtime) {
    using namespace Engine::Document;
    auto* object = Engine::SceneObject::Create("DebugPanel");
    object->SetActive(false);
    object->AddComponent<UIDocument>()->SetVisualTree(
        runtime.Assets().Find<VisualTreeAsset>("debug-panel-document"));
    object->AddComponent<Tavrin::Core::Runtime::Debugging::DebugPanel>()->SetStyleSheets(
        runtime.Assets().Find<StyleSheet>("debug-panel-style"),
        runtime.Assets().Find<StyleSheet>("debug-panel-widgets-style"));
    return object->AddComponent<Game::Scripts::Runtime::DebugPanelContent>();
}

} // namespace DebugContentTests

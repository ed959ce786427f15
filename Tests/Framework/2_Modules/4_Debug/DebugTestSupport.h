/*
 * Builds a debug panel inside a test runtime and drives it by stepping frames and queueing input.
 * A test calls Make, adds providers while the object is inactive, then calls Start, which
 * activates the object and steps one frame. Clicks and touches are queued in the input system, so
 * they take effect in a later frame. The providers count the panel's calls so that tests can check
 * how often it made them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Document/DocumentSystem.h"
#include "Engine/UI/Document/StyleSheet.h"
#include "Engine/UI/Document/UIDocument.h"
#include "Engine/UI/Document/VisualTreeAsset.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/OptionsProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/ContentsHeader.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/SideMenu.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/TabElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"

namespace DebugTests {

using namespace Tavrin::Core::Runtime::Debugging;

// A tab that counts what the panel does with it; its content is a button and a label.
class TestProvider : public ContentProvider {
public:
    int GetTabPriority() const override { return priority; }
    std::string GetTabName() const override { return tabName; }

    int priority = 0;
    std::string tabName = "Test";
    int populated = 0;
    int enabledCalls = 0;
    int disabledCalls = 0;
    // Replaces the default button and label when set. Set it before the panel populates the tab,
    // because PopulateContent reads it at that moment.
    std::function<void(TestProvider&)> populate;

    using ContentProvider::AddElement;

protected:
    void PopulateContent() override {
        ++populated;
        if (populate) {
            populate(*this);
        } else {
            AddButton(tabName + " button", [] {});
            AddLabel(tabName + " label");
        }
    }
    void OnPanelEnabled() override { ++enabledCalls; }
    void OnPanelDisabled() override { ++disabledCalls; }
};

// Adds no elements and just counts how often it is populated.
class TestOptionsProvider : public OptionsProvider {
public:
    int populated = 0;

protected:
    void PopulateContent() override { ++populated; }
};

// The shipped panel document and style sheets on a 1000 x 2000 screen whose safe area leaves 60
// pixels at the top and the bottom.
class PanelTest : public ::testing::Test {
public:
    // Settings is static because it runs here before any state of the fixture can be relied on.
    PanelTest() : runtime(Settings()) {
        Engine::Platform::Reset();
        Engine::Platform::SetScreenSize({1000, 2000});
        Engine::Platform::SetSafeArea({0, 60, 1000, 1880});
        // EXPECT is used because gtest's fatal assertions cannot return from a constructor. A
        // failed load is reported by file name and the remaining files are still tried.
        for (const char* file : {"DebugPanel.json", "DebugPanelStyle.json", "DebugPanelWidgetsStyle.json"}) {
            EXPECT_TRUE(runtime.Assets().LoadFile(std::string(TV_CONTENT_DIR) + "/Debug/" + file)) << file;
        }
        tree = runtime.Assets().Find<Engine::Document::VisualTreeAsset>("debug-panel-document");
        style = runtime.Assets().Find<Engine::Document::StyleSheet>("debug-panel-style");
        widgetsStyle = runtime.Assets().Find<Engine::Document::StyleSheet>("debug-panel-widgets-style");
    }
    // Platform settings are global, so they are put back for the next test. The runtime member
    // still exists while this body runs.
    ~PanelTest() override { Engine::Platform::Reset(); }
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_TEST_DATA_DIR;
        return s;
    }

    // The panel's object, switched off until Start, with the document and the panel on it.
    void Make(Engine::Document::VisualTreeAsset* document = nullptr) {
        object = Engine::SceneObject::Create("DebugPanel");
        // Inactive before any component is added, so the document, the style sheets and the
        // providers are in place when Start activates the object.
        object->SetActive(false);
        auto* doc = object->AddComponent<Engine::Document::UIDocument>();
        doc->SetVisualTree(document ? document : tree);
        panel = object->AddComponent<DebugPanel>();
        panel->SetStyleSheets(style, widgetsStyle);
    }
    // Needs Make first. The list keeps the order of adding, not of priority: after MakeDefault,
    // providers[0] is "Second" and providers[2] is "First".
    TestProvider* AddProvider(const std::string& name, int priority) {
        auto* p = object->AddComponent<TestProvider>();
        p->tabName = name;
        p->priority = priority;
        providers.push_back(p);
        return p;
    }
    // The three test tabs: "Second" and "Third" share a priority, "First" comes before both.
    void MakeDefault() {
        Make();
        AddProvider("Second", 10);
        AddProvider("Third", 10);
        AddProvider("First", 5);
    }
    void Start() {
        object->SetActive(true);
        Frames();
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0f / 60.0f);
        }
    }
    Engine::InputSystem& Input() { return runtime.System<Engine::InputSystem>(); }
    Engine::Document::VisualElement* Root() { return panel->GetUIDocument()->RootVisualElement(); }
    std::vector<std::string> TabNames() {
        std::vector<std::string> names;
        for (TabElement* tab : TabElement::GetTabs(*Root())) {
            names.push_back(tab->Name());
        }
        return names;
    }
    // A click at the centre of an element, through the input queue.
    void Click(const Engine::Document::VisualElement& e) {
        const Engine::Rect& r = e.WorldBound();
        // Element bounds count y from the top and input counts it from the bottom, so y is flipped
        // with the screen height set in the constructor. An element at y 100 with height 50 has
        // its centre at 125 and is clicked at 1875.
        Input().Click({r.x + r.width / 2, 2000 - (r.y + r.height / 2)});
        Frames();
    }
    // Steps no frame, so the caller must run Frames for the touches to be seen. ReleaseTouches
    // repeats the same ids and positions and needs the same count.
    void HoldTouches(int count) {
        for (int i = 0; i < count; ++i) {
            Input().BeginTouch(i, {100.0f + 50 * i, 1000});
        }
    }
    void ReleaseTouches(int count) {
        for (int i = 0; i < count; ++i) {
            Input().EndTouch(i, {100.0f + 50 * i, 1000});
        }
    }

    // Declared before the runtime, so it is constructed first and destroyed last.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::Document::VisualTreeAsset* tree = nullptr;
    Engine::Document::StyleSheet* style = nullptr;
    Engine::Document::StyleSheet* widgetsStyle = nullptr;
    Engine::SceneObject* object = nullptr;
    DebugPanel* panel = nullptr;
    // Not owned. The pointers end with the object, so a test that destroys it must also clear this
    // list.
    std::vector<TestProvider*> providers;
};

} // namespace DebugTests

/*
 * Provides the fixture for the document tests: a runtime with one panel, plus helpers that build
 * elements, size them, step frames and send pointer input. Tests work in panel coordinates, and
 * the helpers convert these for the input system. The raw pointers refer to objects that belong to
 * the runtime's scene, so they are of use only while the fixture lives.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Document/DocumentSystem.h"
#include "Engine/UI/Document/StyleSheet.h"
#include "Engine/UI/Document/UIDocument.h"
#include "Engine/UI/Document/VisualElement.h"

namespace DocumentTests {

// A runtime with one enabled document on a 1000 x 2000 screen.
class DocumentTest : public ::testing::Test {
public:
    DocumentTest() : runtime(Settings()) {
        Engine::Platform::Reset();
        // The screen size is set before the document is created, so the panel starts out with it.
        Engine::Platform::SetScreenSize({1000, 2000});
        object = Engine::SceneObject::Create("Panel");
        document = object->AddComponent<Engine::Document::UIDocument>();
        root = document->RootVisualElement();
    }
    // Platform state is static, so it is reset for the next test. This body runs before the
    // members are destroyed, so the runtime shuts down after the reset.
    ~DocumentTest() override { Engine::Platform::Reset(); }
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_TEST_DATA_DIR;
        return s;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(1.0f / 60.0f);
        }
    }
    Engine::InputSystem& Input() { return runtime.System<Engine::InputSystem>(); }
    // Input positions count from the bottom left; panel positions from the top left.
    static Engine::Vector2 Screen(float x, float panelY) { return {x, 2000 - panelY}; }
    // Steps one frame so that the click has been handled on return. ClickAt(10, 10) clicks at
    // screen position (10, 1990).
    void ClickAt(float x, float panelY) {
        Input().Click(Screen(x, panelY));
        Frames();
    }
    template <typename T = Engine::Document::VisualElement>
    std::shared_ptr<T> Make(std::string name, Engine::Document::VisualElement* parent = nullptr) {
        auto e = std::make_shared<T>();
        e->SetName(std::move(name));
        (parent ? parent : root)->Add(e);
        return e;
    }
    static void Size(Engine::Document::VisualElement& e, float w, float h) {
        e.Style().SetWidth(Engine::Document::Length::Pixels(w));
        e.Style().SetHeight(Engine::Document::Length::Pixels(h));
    }
    // Takes the class name without its dot, and leaves attaching the sheet to the caller.
    Engine::Document::StyleSheet* Sheet(const std::string& className, const std::string& property,
                                        const std::string& value) {
        auto* sheet = runtime.Assets().Create<Engine::Document::StyleSheet>("Sheet");
        sheet->AddRule({"." + className, {{property, value}}});
        return sheet;
    }

    // Declared before the runtime, so it captures messages from the runtime's construction and
    // outlives its destruction.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::SceneObject* object = nullptr;
    Engine::Document::UIDocument* document = nullptr;
    Engine::Document::VisualElement* root = nullptr;
};

} // namespace DocumentTests

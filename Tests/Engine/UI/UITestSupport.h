/*
 * Gives each test a fixed 1000 x 2000 screen and one canvas, and builds rectangles below it from
 * anchors, pivot, size and position. Element places its object through Rect, so both follow the
 * same layout rules. The platform is reset before and after a test, so the screen size set here
 * does not carry over.
 */
#pragma once

#include "Engine/TestSupport.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace EngineTests {

// A 1000 x 2000 screen with one overlay canvas.
class UITest : public RuntimeTest {
protected:
    UITest() {
        Engine::Platform::Reset();
        Engine::Platform::SetScreenSize({1000, 2000});
        canvasObject = Engine::SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
    }
    ~UITest() override { Engine::Platform::Reset(); }

    // A child rectangle with anchors, pivot, position and size.
    Engine::RectTransform* Rect(Engine::SceneObject* parent, const std::string& name,
                                Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                Engine::Vector2 position, Engine::Vector2 size,
                                Engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* o = Engine::SceneObject::Create(name, parent);
        auto* r = o->AddComponent<Engine::RectTransform>();
        r->SetAnchors(anchorMin, anchorMax);
        r->SetPivot(pivot);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(position);
        return r;
    }
    // A full-parent image with a fixed-size rectangle at a centre point.
    template <typename T = Engine::Image>
    T* Element(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 centre,
               Engine::Vector2 size) {
        // Both anchors sit on the parent's bottom-left corner, so centre is measured from there:
        // centre {300, 100} with size {200, 20} covers x 200 to 400.
        auto* r = Rect(parent, name, {0, 0}, {0, 0}, centre, size);
        auto* g = r->Owner().AddComponent<Engine::Image>();
        (void)g;
        // Other widget types get the Image first, on the same object; asking for Image itself
        // returns that one instead of adding a second.
        if constexpr (std::is_same_v<T, Engine::Image>) {
            return g;
        } else {
            return r->Owner().AddComponent<T>();
        }
    }

    Engine::SceneObject* canvasObject;
    Engine::Canvas* canvas;
};

} // namespace EngineTests

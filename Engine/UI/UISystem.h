#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine {

class Canvas;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectTransform;

// Routes pointer input to the canvas UI and runs the layout pass.
//
// At the start of each frame the input queue's pointer and touch events (in arrival order) are cast
// against every raycast-target graphic: overlay canvases above the others, then higher sorting order,
// then later in the hierarchy. Graphics under a canvas group that does not block raycasts are passed
// through. The event then goes to the first listener from the hit object up. A press and release on
// the same click listener is a click; a move past the drag threshold while pressed starts a drag.
// After the late update the layout pass sizes and places the rectangles of every canvas.
class UISystem : public EngineSystem {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Camera* camera = nullptr;
    };

    UISystem();

    void OnFrameBegin() override;
    void OnAfterLateUpdate() override { UpdateLayout(); }

    void UpdateLayout();
    // Graphics under a screen point, topmost first.
    std::vector<Hit> RaycastAll(Vector2 screen);
    // The object a press at this point would hit (null for none).
    SceneObject* ObjectAt(Vector2 screen);
    // Queues a press and release at a screen point for the next frame.
    void ClickAt(Vector2 screen);

    float DragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }
    // What the pointer is over and what it pressed (-1 is the mouse, else a finger id).
    SceneObject* HoveredObject(int pointerId = -1) const;
    SceneObject* PressedObject(int pointerId = -1) const;

    // First listener for type from object up through its parents, or null.
    static SceneObject* FindListener(SceneObject* from, PointerEventType type);
    // Sends to the first listener from object up; returns the object that took it.
    static SceneObject* Send(SceneObject* from, PointerEventType type, PointerEventData& data);

    // Enabled canvases, so that the layout pass visits them without scanning the scene.
    void Track(Canvas* canvas);
    void Untrack(Canvas* canvas);

private:
    struct PointerState {
        PointerEventData data;
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
        bool down = false;
        Vector2 last{0};
    };
    void Down(int id, int button, Vector2 position);
    void Move(int id, Vector2 position);
    void Up(int id, int button, Vector2 position, bool forget);
    void Scroll(Vector2 position, Vector2 delta);
    void FillHit(PointerEventData& data, Vector2 position);
    void UpdateHover(PointerState& state);

    std::map<int, PointerState> m_pointers;
    std::vector<Canvas*> m_canvases; // in the order they were enabled
    // The layout pass's walk below each root canvas, found once per hierarchy and canvas list, so a
    // frame's pass looks up no components; ranges follow m_canvases (empty for nested canvases).
    struct LayoutStep {
        SceneObject* object;
        ContentSizeFitter* fitter;
        LayoutGroup* group;
        RectTransform* rect;
    };
    std::vector<LayoutStep> m_layoutSteps;
    std::vector<std::pair<std::size_t, std::size_t>> m_layoutRanges;
    std::uint64_t m_layoutHierarchy = 0;
    bool m_layoutStale = true;
    bool LayoutStepsCurrent() const;
    void BuildLayoutSteps();
    void CollectLayoutSteps(SceneObject* o);
    float m_dragThreshold = 10;
};

} // namespace Engine

#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class Camera;
class Graphic;
class SceneObject;

enum class PointerEventType { Enter, Exit, Down, Up, Click, Move, BeginDrag, Drag, EndDrag, Scroll };

// One pointer's event as the canvas UI hands it to listeners. Positions are screen pixels.
struct PointerEventData {
    // -1 for the mouse, else the finger id.
    int pointerId = -1;
    int button = 0;
    Vector2 position{0};
    // Movement since the pointer's previous event.
    Vector2 delta{0};
    Vector2 pressPosition{0};
    Vector2 scrollDelta{0};
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    // What the pointer is over: the hit graphic's object, and the camera of its canvas (null for overlays).
    SceneObject* hitObject = nullptr;
    Graphic* hitGraphic = nullptr;
    Camera* eventCamera = nullptr;
    // The listener objects the press, drag and click went to.
    SceneObject* pressObject = nullptr;
    SceneObject* dragObject = nullptr;
    // A listener may set this to stop the event climbing to its parents' listeners (always stops at the
    // first listener that takes the type).
    bool used = false;
};

// Implemented by components that take pointer events of the canvas UI. An event goes to the first
// listener that takes its type, from the hit object up through its parents.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;
    virtual bool TakesPointer(PointerEventType type) const = 0;
    virtual void OnPointer(PointerEventType type, PointerEventData& data) = 0;
};

} // namespace Engine

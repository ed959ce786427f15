#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/UI/Document/DocumentLayout.h"

namespace Engine::Document {

class RepeatButton;
class UIDocument;
class VisualElement;

// Runs the documents: enabled documents register here (nothing scans the scene). At the start of a
// frame the input queue's pointer and touch events go, in arrival order, to the topmost pickable
// element under them (higher sorting order first, later children above earlier ones) and bubble up
// to the root: pointer and mouse down, move and up; a release over the element pressed, or over one
// of its parents, clicks the nearest element the two share. After the late update each document
// whose elements or the screen changed is laid out again.
class DocumentSystem : public EngineSystem {
public:
    DocumentSystem();
    static DocumentSystem& Get();

    void Register(UIDocument* document);
    void Unregister(UIDocument* document);
    const std::vector<UIDocument*>& Documents() const { return m_documents; }

    // The topmost pickable element at a panel point (origin top left), or null.
    VisualElement* Pick(Vector2 panelPoint) const;
    // Lays out every registered document that needs it now.
    void UpdateLayout();

    void OnFrameBegin() override;
    void OnAfterLateUpdate() override { UpdateLayout(); }

private:
    friend class RepeatButton;
    struct PointerState {
        int id = 0;
        std::weak_ptr<VisualElement> pressed;
    };
    void TrackHeld(std::shared_ptr<RepeatButton> button);
    void Down(int pointerId, int button, Vector2 panel);
    void Move(int pointerId, Vector2 panel);
    void Up(int pointerId, int button, Vector2 panel);
    PointerState& State(int pointerId);
    void CollectPath(VisualElement* from);

    std::vector<UIDocument*> m_documents; // by sorting order, ascending
    std::vector<PointerState> m_pointers;
    std::vector<std::weak_ptr<RepeatButton>> m_held;
    std::vector<std::shared_ptr<VisualElement>> m_path;
    DocumentLayout m_layout;
};

} // namespace Engine::Document

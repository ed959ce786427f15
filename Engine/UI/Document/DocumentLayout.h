#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/UI/Document/VisualElement.h"

namespace Engine::Document {
class StyleSheet;
}

namespace Engine::Document {

// The layout pass of one document: the panel root covers the screen; children flow in a column
// (or a row) and share free space by flex grow and shrink; sizes and offsets are pixels or percent
// of the parent; absolute children are placed by left and top. Stretched across the flow axis.
// Sizes, flex factors and the direction come from the inline style, else from the sheets' rules;
// positions only from the inline style.
// Geometry-changed events are raised after the pass, for every element whose rectangle or display
// changed.
class DocumentLayout {
public:
    void Run(VisualElement& root, Vector2 screen);

private:
    void Place(VisualElement& e, Rect rect, Vector2 parentWorld, bool displayed);
    void LayoutChildren(VisualElement& e);
    void Hide(VisualElement& e);
    // Resolves the computed style of every element, nearest sheet first.
    void Resolve(VisualElement& e);
    static float Measure(const VisualElement& e, bool horizontal);

    std::vector<std::pair<std::shared_ptr<VisualElement>, GeometryChangedEvent>> m_events;
    std::vector<const StyleSheet*> m_sheets;
};

} // namespace Engine::Document

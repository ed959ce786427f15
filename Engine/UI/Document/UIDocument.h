#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Engine::Document {

class DocumentLayout;
class VisualElement;
class VisualTreeAsset;

// Shows a document on the screen. Its root element is made from the document asset on first use
// and kept while the component is switched off and on again; the root's parent is the panel root,
// which covers the screen. While enabled the document is laid out, drawn and picked.
class UIDocument : public Component {
public:
    static void Reflect(TypeBuilder<UIDocument>& type);

    UIDocument();
    ~UIDocument() override;

    VisualTreeAsset* VisualTree() const { return m_visualTree; }
    // Takes effect when the root is next made.
    void SetVisualTree(VisualTreeAsset* tree) { m_visualTree = tree; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    VisualElement* RootVisualElement();
    VisualElement& PanelRoot() { return *m_panelRoot; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class DocumentSystem;
    void Build();
    void LayoutIfChanged(DocumentLayout& layout);

    VisualTreeAsset* m_visualTree = nullptr;
    int m_sortingOrder = 0;
    std::shared_ptr<VisualElement> m_panelRoot;
    std::shared_ptr<VisualElement> m_root;
    std::uint64_t m_laidOutStamp = 0;
    Vector2Int m_laidOutScreen{-1, -1};
};

} // namespace Engine::Document

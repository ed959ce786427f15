/*
 * Ties an element tree to a component's life. The root is built once, on first access or on
 * enabling, and stays under the panel root while the component is disabled; enabling and disabling
 * only register it with DocumentSystem and set or clear the panel. LayoutIfChanged then runs the
 * layout when the style stamp or the screen size differs from the last run.
 */
#include "Engine/UI/Document/UIDocument.h"

#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Document/DocumentLayout.h"
#include "Engine/UI/Document/DocumentSystem.h"
#include "Engine/UI/Document/VisualTreeAsset.h"

namespace Engine::Document {

void UIDocument::Reflect(TypeBuilder<UIDocument>& type) {
    type.Name("Engine.Document.UIDocument")
        .Module("Engine")
        .Base<Component>()
        .Field("visualTreeAsset", &UIDocument::m_visualTree)
        .Field("sortingOrder", &UIDocument::m_sortingOrder);
}
ENGINE_REFLECT_MEMBER(UIDocument);

UIDocument::UIDocument() : m_panelRoot(std::make_shared<VisualElement>("PanelRoot")) {}

UIDocument::~UIDocument() {
    if (m_panelRoot) {
        // Elements can outlive the document through other shared pointers, so they must not keep a
        // panel pointer to it.
        m_panelRoot->SetPanel(nullptr);
    }
}

VisualElement* UIDocument::RootVisualElement() {
    if (!m_root) {
        Build();
    }
    return m_root.get();
}

void UIDocument::Build() {
    m_root = m_visualTree ? m_visualTree->Instantiate() : std::make_shared<VisualElement>();
    // The name and the styles below replace what the asset set on its root.
    m_root->SetName(Owner().Name());
    // The root covers the panel; layers beside it (under the same panel root) do as well.
    m_root->Style().SetPosition(Position::Absolute);
    m_root->Style().SetWidth(Length::Percent(100));
    m_root->Style().SetHeight(Length::Percent(100));
    m_panelRoot->HierarchyAdd(m_root);
}

void UIDocument::OnEnable() {
    RootVisualElement();
    DocumentSystem::Get().Register(this);
    m_panelRoot->SetPanel(this);
}

void UIDocument::OnDisable() {
    if (auto* system = Runtime::Current().FindSystem<DocumentSystem>()) {
        system->Unregister(this);
    }
    m_panelRoot->SetPanel(nullptr);
}

void UIDocument::OnDestroy() {
    // The runtime may already be gone when the component is destroyed, so it is looked up without
    // assuming one.
    if (auto* rt = Runtime::TryCurrent()) {
        if (auto* system = rt->FindSystem<DocumentSystem>()) {
            system->Unregister(this);
        }
    }
}

void UIDocument::LayoutIfChanged(DocumentLayout& layout) {
    const Vector2Int screen = Platform::ScreenSize();
    // Listeners of geometry changes may change the tree again; a few passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        if (m_laidOutStamp == StyleStamp::Current() && m_laidOutScreen == screen) {
            return;
        }
        // Recorded before the run, so a change made by a listener raises the stamp past it and
        // causes another pass: laid out at 7, changed to 8, laid out again. Changes left after the
        // fourth pass wait for the next call. The stamp is shared by all documents, so a change in
        // one lays out the others too.
        m_laidOutStamp = StyleStamp::Current();
        m_laidOutScreen = screen;
        layout.Run(*m_panelRoot, {static_cast<float>(screen.x), static_cast<float>(screen.y)});
    }
}

} // namespace Engine::Document

/*
 * Keeps the enabled documents sorted and turns each frame's input events into calls on their
 * elements. An event is converted to panel coordinates, the topmost element under it is picked,
 * and the call travels from there up to the root along a path collected beforehand. A press is
 * remembered per pointer, so the matching release can find the element to click. Layout is a
 * separate step over the same documents, with one layout object shared by them all.
 */
#include "Engine/UI/Document/DocumentSystem.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Platform.h"
#include "Engine/UI/Document/RepeatButton.h"
#include "Engine/UI/Document/ScrollView.h"
#include "Engine/UI/Document/UIDocument.h"
#include "Engine/UI/Document/VisualElement.h"

namespace Engine::Document {

DocumentSystem::DocumentSystem() {
    if (auto* rt = Runtime::TryCurrent()) {
        rt->System<InputSystem>();
    }
}

DocumentSystem& DocumentSystem::Get() {
    return Runtime::Current().System<DocumentSystem>();
}

// The sorting order is read only on insertion, and the search relies on the list being sorted. A
// document whose order changes has to be unregistered and registered again to move.
void DocumentSystem::Register(UIDocument* document) {
    if (std::find(m_documents.begin(), m_documents.end(), document) != m_documents.end()) {
        return;
    }
    // After every document of the same order, so a later one is above.
    auto at = std::upper_bound(
        m_documents.begin(), m_documents.end(), document,
        [](const UIDocument* a, const UIDocument* b) { return a->SortingOrder() < b->SortingOrder(); });
    m_documents.insert(at, document);
}

void DocumentSystem::Unregister(UIDocument* document) {
    std::erase(m_documents, document);
}

void DocumentSystem::UpdateLayout() {
    // Indexed because layout raises events, and a listener that registers a document would
    // invalidate an iterator.
    for (std::size_t i = 0; i < m_documents.size(); ++i) {
        m_documents[i]->LayoutIfChanged(m_layout);
    }
}

namespace {
// The inline style wins, then a sheet value that parses, then what the parent passed down.
Visibility OwnVisibility(const VisualElement& e, Visibility inherited) {
    if (auto v = e.Style().GetVisibility()) {
        return *v;
    }
    if (const std::string* v = e.ResolvedSheetValue("visibility")) {
        if (auto parsed = ParseVisibility(*v)) {
            return *parsed;
        }
    }
    return inherited;
}

// Searches depth first with the last child first, and tests the element itself only after its
// children, so the deepest, latest one wins. An undisplayed element ends the search of its
// subtree, while an invisible one does not, since a child may set itself visible again. Children
// are found even outside their parent's bounds, except beneath a viewport.
VisualElement* PickIn(VisualElement& e, Vector2 p, Visibility inherited) {
    if (e.ResolvedDisplay() == DisplayStyle::None) {
        return nullptr;
    }
    const Visibility visibility = OwnVisibility(e, inherited);
    // A scroll view's viewport clips its content.
    const bool clips = e.Parent() && dynamic_cast<ScrollView*>(e.Parent()) &&
                       &e == &static_cast<ScrollView*>(e.Parent())->Viewport();
    if (clips && !e.WorldBound().Contains(p)) {
        return nullptr;
    }
    const auto& children = e.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (VisualElement* hit = PickIn(**it, p, visibility)) {
            return hit;
        }
    }
    if (visibility == Visibility::Visible && e.Picking() == PickingMode::Position &&
        e.WorldBound().Contains(p)) {
        return &e;
    }
    return nullptr;
}
} // namespace

VisualElement* DocumentSystem::Pick(Vector2 panelPoint) const {
    for (auto it = m_documents.rbegin(); it != m_documents.rend(); ++it) {
        if (VisualElement* hit = PickIn((*it)->PanelRoot(), panelPoint, Visibility::Visible)) {
            return hit;
        }
    }
    return nullptr;
}

void DocumentSystem::OnFrameBegin() {
    const double deltaMs = static_cast<double>(Time::UnscaledDelta()) * 1000.0;
    // Held buttons tick before the check for documents, so they advance even when none is
    // registered. The index allows a tick to add another held button, and the lock keeps the
    // current one alive during its call.
    for (std::size_t i = 0; i < m_held.size(); ++i) {
        if (auto button = m_held[i].lock()) {
            button->Tick(deltaMs);
        }
    }
    std::erase_if(m_held, [](const std::weak_ptr<RepeatButton>& w) {
        auto b = w.lock();
        return !b || !b->IsHeld();
    });
    if (m_documents.empty()) {
        return;
    }
    InputSystem& input = Runtime::Current().System<InputSystem>();
    input.Update();
    const float screenHeight = static_cast<float>(Platform::ScreenSize().y);
    for (const InputEvent& e : input.FrameEvents()) {
        // Input has its origin at the bottom and panels at the top: on a screen 1080 high, y 1000
        // becomes 80.
        const Vector2 panel{e.position.x, screenHeight - e.position.y};
        switch (e.kind) {
        case InputEventKind::PointerDown:
            Down(0, e.id, panel);
            break;
        case InputEventKind::PointerMove:
            Move(0, panel);
            break;
        case InputEventKind::PointerUp:
            Up(0, e.id, panel);
            break;
        case InputEventKind::TouchBegin:
            // Pointer 0 belongs to the mouse, so touch ids move up by one: touch 0 is pointer 1.
            Down(1 + e.id, 0, panel);
            break;
        case InputEventKind::TouchMove:
            Move(1 + e.id, panel);
            break;
        case InputEventKind::TouchEnd:
            Up(1 + e.id, 0, panel);
            break;
        case InputEventKind::TouchCancel:
            State(1 + e.id).pressed.reset();
            break;
        default:
            break;
        }
    }
}

// Adds a state on first use of an id. The reference holds only until another id is added, as the
// vector may then move its contents.
DocumentSystem::PointerState& DocumentSystem::State(int pointerId) {
    for (PointerState& s : m_pointers) {
        if (s.id == pointerId) {
            return s;
        }
    }
    m_pointers.push_back({pointerId, {}});
    return m_pointers.back();
}

// Strong references keep the elements alive and the route fixed, even if a handler removes or
// reparents one of them.
void DocumentSystem::CollectPath(VisualElement* from) {
    m_path.clear();
    for (VisualElement* e = from; e; e = e->Parent()) {
        m_path.push_back(e->shared_from_this());
    }
}

// Does not look for duplicates: a button added twice would tick twice a frame.
void DocumentSystem::TrackHeld(std::shared_ptr<RepeatButton> button) {
    m_held.push_back(std::move(button));
}

void DocumentSystem::Down(int pointerId, int button, Vector2 panel) {
    VisualElement* target = Pick(panel);
    PointerState& state = State(pointerId);
    // Cleared before the check, so a press on nothing or on a disabled element cannot leave an
    // older press behind to be clicked.
    state.pressed.reset();
    if (!target || !target->EnabledInHierarchy()) {
        return;
    }
    state.pressed = target->weak_from_this();
    PointerEvent ev{panel, pointerId, button, target};
    CollectPath(target);
    for (auto& e : m_path) {
        e->HandlePointerDown(ev);
        e->pointerDown(ev);
        e->mouseDown(ev);
    }
    m_path.clear();
}

// Moves go to whatever is under the pointer now, not to the element that was pressed.
void DocumentSystem::Move(int pointerId, Vector2 panel) {
    VisualElement* target = Pick(panel);
    if (!target || !target->EnabledInHierarchy()) {
        return;
    }
    PointerEvent ev{panel, pointerId, 0, target};
    CollectPath(target);
    for (auto& e : m_path) {
        e->pointerMove(ev);
        e->mouseMove(ev);
    }
    m_path.clear();
}

void DocumentSystem::Up(int pointerId, int button, Vector2 panel) {
    VisualElement* target = Pick(panel);
    // Taken before the up handlers run, which keeps the pressed element alive until the release
    // and click are done.
    std::shared_ptr<VisualElement> pressed = State(pointerId).pressed.lock();
    State(pointerId).pressed.reset();
    if (target && target->EnabledInHierarchy()) {
        PointerEvent ev{panel, pointerId, button, target};
        CollectPath(target);
        for (auto& e : m_path) {
            e->pointerUp(ev);
            e->mouseUp(ev);
        }
    }
    if (!pressed) {
        m_path.clear();
        return;
    }
    // The release follows the path of the pressed element, wherever the pointer is now, so a press
    // that ends elsewhere is still let go.
    CollectPath(pressed.get());
    for (auto& e : m_path) {
        e->HandlePointerReleased();
    }
    // The click goes to the nearest element both the press and the release were over.
    VisualElement* common = nullptr;
    if (target && target->Panel() && target->EnabledInHierarchy()) {
        // The path runs upward from the pressed element, so the first one containing the target is
        // the nearest: pressing one child of a button and releasing on another clicks the button.
        for (auto& e : m_path) {
            if (e->Contains(target)) {
                common = e.get();
                break;
            }
        }
    }
    if (common) {
        CollectPath(common);
        for (auto& e : m_path) {
            e->HandleClick();
            e->clicked();
        }
    }
    m_path.clear();
}

} // namespace Engine::Document

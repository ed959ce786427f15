/*
 * Turns the input events of a frame into calls on pointer listeners and keeps canvas rectangles
 * laid out. OnFrameBegin refreshes the layout and passes each pointer event to Down, Move, Up or
 * Scroll, which find the topmost graphic through FillHit and deliver through Send or SendTo. What
 * a pointer hovers, pressed and may drag is held per id in m_pointers between events, so a press,
 * its moves and its release must share an id. Raycasts test the rectangles as they stand, so
 * layout has to run before them. The layout pass replays a stored list of steps and rebuilds it
 * once the hierarchy or the tracked canvases have changed.
 */
#include "Engine/UI/UISystem.h"

#include <algorithm>

#include "Engine/Input/InputSystem.h"
#include "Engine/Scene/HierarchyVersion.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

UISystem::UISystem() {
    if (auto* rt = Runtime::TryCurrent()) {
        rt->System<InputSystem>();
    }
}

namespace {
std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Runtime::Current().FindObjectsOfType<Canvas>()) {
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) {
            out.push_back(c);
        }
    }
    return out;
}

// Looks the components up afresh, so it works when the stored steps no longer match the scene. It
// must keep the order UpdateLayout uses for stored steps: fitter, group, Sync, then the children.
void Layout(SceneObject* o) {
    if (!o->ActiveInHierarchy()) {
        return;
    }
    if (auto* fitter = o->GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        fitter->Apply();
    }
    if (auto* group = o->GetComponent<LayoutGroup>(); group && group->Enabled()) {
        group->Rebuild();
    }
    if (auto* rect = o->GetComponent<RectTransform>()) {
        rect->Sync();
    }
    for (SceneObject* child : o->Children()) {
        Layout(child);
    }
}

// Walks from the graphic's own object to the top of the hierarchy, so a mask on the graphic itself
// counts too, and the point must lie inside every enabled mask that has a rectangle.
bool InsideMasks(Graphic& g, Vector2 screen, const Camera* camera) {
    for (SceneObject* o = &g.Owner(); o; o = o->Parent()) {
        if (auto* mask = o->GetComponent<RectMask>(); mask && mask->Enabled()) {
            if (auto* rect = o->GetComponent<RectTransform>()) {
                if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera)) {
                    return false;
                }
            }
        }
    }
    return true;
}
} // namespace

// The steps hold raw pointers, so they may be replayed only while this is true. Track and Untrack
// set the stale flag; other changes show up as a different hierarchy version.
bool UISystem::LayoutStepsCurrent() const {
    return !m_layoutStale && m_layoutHierarchy == HierarchyVersion();
}

// Records a parent before its children, and includes inactive objects and disabled components.
// Those states are tested when a step is replayed, so switching them needs no test here. A missing
// component is stored as null.
void UISystem::CollectLayoutSteps(SceneObject* o) {
    m_layoutSteps.push_back({o, o->GetComponent<ContentSizeFitter>(), o->GetComponent<LayoutGroup>(),
                             o->GetComponent<RectTransform>()});
    for (SceneObject* child : o->Children()) {
        CollectLayoutSteps(child);
    }
}

void UISystem::BuildLayoutSteps() {
    m_layoutSteps.clear();
    // Ranges are half-open and share their index with m_canvases. A nested canvas keeps the empty
    // range, because its objects are already in its root's walk. With a root of 3 objects, a
    // nested canvas and a root of 2 objects, the ranges are {0,3}, {0,0} and {3,5}.
    m_layoutRanges.assign(m_canvases.size(), {0, 0});
    for (std::size_t i = 0; i < m_canvases.size(); ++i) {
        if (m_canvases[i]->IsRootCanvas()) {
            const std::size_t begin = m_layoutSteps.size();
            CollectLayoutSteps(&m_canvases[i]->Owner());
            m_layoutRanges[i] = {begin, m_layoutSteps.size()};
        }
    }
    m_layoutHierarchy = HierarchyVersion();
    m_layoutStale = false;
}

void UISystem::UpdateLayout() {
    if (!LayoutStepsCurrent()) {
        BuildLayoutSteps();
    }
    // Index walk: a layout step may enable or disable canvases.
    for (std::size_t i = 0; i < m_canvases.size(); ++i) {
        Canvas* c = m_canvases[i];
        if (!c->IsActiveAndEnabled()) {
            continue;
        }
        // Tested again for every canvas, since the layout of an earlier one may have changed the
        // hierarchy or the canvas list.
        if (!LayoutStepsCurrent()) {
            // Changed by this pass: the rest is walked as it stands now.
            if (c->IsRootCanvas()) {
                Layout(&c->Owner());
            }
            continue;
        }
        // The found walk in the same order; an inactive object's children are inactive too.
        const auto [begin, end] = m_layoutRanges[i];
        for (std::size_t k = begin; k < end; ++k) {
            const LayoutStep& s = m_layoutSteps[k];
            if (!s.object->ActiveInHierarchy()) {
                continue;
            }
            if (s.fitter && s.fitter->Enabled()) {
                s.fitter->Apply();
            }
            if (s.group && s.group->Enabled()) {
                s.group->Rebuild();
            }
            if (s.rect) {
                s.rect->Sync();
            }
        }
    }
}

void UISystem::Track(Canvas* canvas) {
    if (std::find(m_canvases.begin(), m_canvases.end(), canvas) == m_canvases.end()) {
        m_canvases.push_back(canvas);
        // Set only when the list really changes, so tracking a canvas twice does not force a
        // rebuild.
        m_layoutStale = true;
    }
}

void UISystem::Untrack(Canvas* canvas) {
    if (std::erase(m_canvases, canvas) > 0) {
        m_layoutStale = true;
    }
}

std::vector<UISystem::Hit> UISystem::RaycastAll(Vector2 screen) {
    struct Candidate {
        Hit hit;
        int overlay;
        int order;
        int depth;
    };
    std::vector<Candidate> found;
    int depth = 0;
    for (Canvas* root : RootCanvases()) {
        // The root's camera serves everything below it, nested canvases included. Having no camera
        // marks the root as an overlay, which sorts ahead of the rest.
        Camera* camera = root->EventCamera();
        const int overlay = camera ? 0 : 1;
        std::vector<SceneObject*> stack{&root->Owner()};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (!o->ActiveInHierarchy()) {
                continue;
            }
            Canvas* own = o->GetComponent<Canvas>();
            if (own && !own->Enabled()) {
                continue; // a switched-off canvas hides everything below it
            }
            for (Graphic* g : o->GetComponents<Graphic>()) {
                // Counted before the filters and across all roots, so each graphic gets its own
                // number in drawing order of the walk. A parent graphic A with children B and C
                // gets 1, 2 and 3, and the sort returns C, B, A when their canvases tie.
                ++depth;
                if (!g->Enabled() || !g->RaycastTarget() || !CanvasGroup::BlocksRaycastsAt(*o)) {
                    continue;
                }
                if (!g->HitTest(screen, camera) || !InsideMasks(*g, screen, camera)) {
                    continue;
                }
                // The order comes from the nearest canvas, not the root: a graphic in a nested
                // canvas of order 5 comes before one of order 0 even if the latter is deeper in
                // the walk.
                Canvas* canvas = g->ParentCanvas();
                found.push_back(
                    {{g, canvas, camera}, overlay, canvas ? canvas->EffectiveSortingOrder() : 0, depth});
            }
            const auto& children = o->Children();
            // Pushed last to first so that the stack pops them first to last; otherwise earlier
            // siblings would count as topmost.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                stack.push_back(*it);
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.overlay != b.overlay) {
            return a.overlay > b.overlay;
        }
        if (a.order != b.order) {
            return a.order > b.order;
        }
        return a.depth > b.depth;
    });
    std::vector<Hit> out;
    for (auto& c : found) {
        out.push_back(c.hit);
    }
    return out;
}

SceneObject* UISystem::ObjectAt(Vector2 screen) {
    UpdateLayout();
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front().graphic->Owner();
}

void UISystem::ClickAt(Vector2 screen) {
    Runtime::Current().System<InputSystem>().Click(screen);
}

SceneObject* UISystem::HoveredObject(int id) const {
    // Uses find rather than indexing, so asking about an unknown pointer returns null and creates
    // no state.
    auto it = m_pointers.find(id);
    return it == m_pointers.end() ? nullptr : it->second.hovered.Get();
}

SceneObject* UISystem::PressedObject(int id) const {
    auto it = m_pointers.find(id);
    return it == m_pointers.end() ? nullptr : it->second.pressed.Get();
}

namespace {
IPointerListener* ListenerOn(SceneObject* o, PointerEventType type) {
    for (auto& c : o->Components()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroyPending()) {
            continue;
        }
        if (auto* l = dynamic_cast<IPointerListener*>(c.get()); l && l->TakesPointer(type)) {
            return l;
        }
    }
    return nullptr;
}

void SendTo(SceneObject* o, PointerEventType type, PointerEventData& data) {
    // Callers pass a target straight from a Ref, which may be empty, so null is accepted and
    // ignored.
    if (!o || !o->ActiveInHierarchy()) {
        return;
    }
    // Gathered before any call, because a listener may add or remove components while it runs and
    // so disturb a walk over Components().
    std::vector<IPointerListener*> listeners;
    for (auto& c : o->Components()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroyPending()) {
            continue;
        }
        if (auto* l = dynamic_cast<IPointerListener*>(c.get()); l && l->TakesPointer(type)) {
            listeners.push_back(l);
        }
    }
    Ref<SceneObject> alive(o);
    for (IPointerListener* l : listeners) {
        Runtime::Guard([&] { l->OnPointer(type, data); });
        // A listener may destroy the object it sits on; the remaining ones are then not called.
        if (!alive) {
            return;
        }
    }
}
} // namespace

SceneObject* UISystem::FindListener(SceneObject* from, PointerEventType type) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        if (ListenerOn(o, type)) {
            return o;
        }
    }
    return nullptr;
}

SceneObject* UISystem::Send(SceneObject* from, PointerEventType type, PointerEventData& data) {
    SceneObject* target = FindListener(from, type);
    if (target) {
        SendTo(target, type, data);
    }
    return target;
}

void UISystem::FillHit(PointerEventData& data, Vector2 position) {
    auto hits = RaycastAll(position);
    data.position = position;
    if (hits.empty()) {
        // Cleared on a miss, so that the previous event's hit does not linger in the pointer's
        // data.
        data.hitGraphic = nullptr;
        data.hitObject = nullptr;
        data.eventCamera = nullptr;
    } else {
        data.hitGraphic = hits.front().graphic;
        data.hitObject = &hits.front().graphic->Owner();
        data.eventCamera = hits.front().camera;
    }
}

void UISystem::UpdateHover(PointerState& s) {
    SceneObject* now = s.data.hitObject;
    SceneObject* before = s.hovered.Get();
    // Compares the objects hit, not their listeners. Moving from a button's label to its icon
    // therefore sends the button an Exit and then an Enter, as both resolve to it through Send.
    if (now == before) {
        return;
    }
    if (before) {
        Send(before, PointerEventType::Exit, s.data);
    }
    s.hovered.Reset(now);
    if (now) {
        Send(now, PointerEventType::Enter, s.data);
    }
}

void UISystem::Down(int id, int button, Vector2 position) {
    PointerState& s = m_pointers[id];
    s.data.pointerId = id;
    s.data.button = button;
    s.data.delta = position - s.last;
    s.last = position;
    FillHit(s.data, position);
    UpdateHover(s);
    s.data.pressPosition = position;
    s.data.eligibleForClick = true;
    s.data.dragging = false;
    s.data.used = false;
    s.down = true;
    SceneObject* hit = s.data.hitObject;
    // Looked up before Down is delivered, since its listeners may change what a search would find.
    SceneObject* click = FindListener(hit, PointerEventType::Click);
    SceneObject* pressed = Send(hit, PointerEventType::Down, s.data);
    // If nothing takes Down, the click listener counts as pressed, so it still receives Up and is
    // reported by PressedObject.
    s.pressed.Reset(pressed ? pressed : click);
    s.clickTarget.Reset(click);
    s.dragTarget.Reset(FindListener(hit, PointerEventType::Drag));
    s.data.pressObject = s.pressed.Get();
    s.data.dragObject = s.dragTarget.Get();
}

void UISystem::Move(int id, Vector2 position) {
    PointerState& s = m_pointers[id];
    s.data.pointerId = id;
    s.data.delta = position - s.last;
    s.last = position;
    FillHit(s.data, position);
    UpdateHover(s);
    Send(s.data.hitObject, PointerEventType::Move, s.data);
    if (!s.down) {
        return;
    }
    SceneObject* drag = s.dragTarget.Get();
    // Measured from the press, not from the last move, so slow drags add up. With a threshold of
    // 10, a press at (100,100) and a move to (104,103) is 5 away and starts nothing; a move to
    // (106,108) is exactly 10 away and does.
    if (drag && !s.data.dragging && glm::length(position - s.data.pressPosition) >= m_dragThreshold) {
        s.data.dragging = true;
        SendTo(drag, PointerEventType::BeginDrag, s.data);
        // When the drag target is itself the pressed object, the press stays and a release over
        // the click target still clicks.
        if (s.pressed.Get() != drag) {
            // The drag takes the pointer from whatever was pressed: no click follows.
            SendTo(s.pressed.Get(), PointerEventType::Up, s.data);
            s.data.eligibleForClick = false;
            s.pressed.Reset();
        }
    }
    // Runs on the move that began the drag too, so BeginDrag is followed at once by a Drag.
    if (s.data.dragging && drag) {
        SendTo(drag, PointerEventType::Drag, s.data);
    }
}

void UISystem::Up(int id, int button, Vector2 position, bool forget) {
    auto it = m_pointers.find(id);
    // A release without a press held by this pointer is ignored.
    if (it == m_pointers.end() || !it->second.down) {
        return;
    }
    PointerState& s = it->second;
    s.data.button = button;
    s.data.delta = position - s.last;
    s.last = position;
    FillHit(s.data, position);
    SendTo(s.pressed.Get(), PointerEventType::Up, s.data);
    // Searched again from the release point and compared with the target stored at the press.
    // Releasing over another child of the same button still clicks; releasing over a different
    // button does not. Listeners see Up, then Click, then EndDrag.
    SceneObject* click = FindListener(s.data.hitObject, PointerEventType::Click);
    if (s.data.eligibleForClick && click && click == s.clickTarget.Get()) {
        ++s.data.clickCount;
        SendTo(click, PointerEventType::Click, s.data);
    }
    if (s.data.dragging) {
        SendTo(s.dragTarget.Get(), PointerEventType::EndDrag, s.data);
    }
    s.down = false;
    s.data.dragging = false;
    s.pressed.Reset();
    s.clickTarget.Reset();
    s.dragTarget.Reset();
    s.data.pressObject = nullptr;
    s.data.dragObject = nullptr;
    if (forget) {
        // A pointer that is forgotten leaves whatever it hovered, so Exit is sent before its state
        // is erased; s must not be used after that. A kept pointer goes on hovering and is
        // compared with the release hit instead.
        if (SceneObject* h = s.hovered.Get()) {
            Send(h, PointerEventType::Exit, s.data);
        }
        m_pointers.erase(it);
    } else {
        UpdateHover(s);
    }
}

void UISystem::Scroll(Vector2 position, Vector2 delta) {
    // Shares the mouse's state and refreshes its hit, but leaves hovering to the next move, press
    // or release.
    PointerState& s = m_pointers[-1];
    FillHit(s.data, position);
    s.data.scrollDelta = delta;
    Send(s.data.hitObject, PointerEventType::Scroll, s.data);
}

void UISystem::OnFrameBegin() {
    InputSystem& input = Runtime::Current().System<InputSystem>();
    input.Update();
    const auto& events = input.FrameEvents();
    if (events.empty()) {
        return;
    }
    // Done once, ahead of all the frame's events, and skipped when there are none.
    UpdateLayout();
    for (const InputEvent& e : events) {
        switch (e.kind) {
        case InputEventKind::PointerDown:
            // For the mouse, e.id is the button and the pointer is always -1; for touches, e.id is
            // the pointer and the button is 0.
            Down(-1, e.id, e.position);
            break;
        case InputEventKind::PointerMove:
            Move(-1, e.position);
            break;
        case InputEventKind::PointerUp:
            Up(-1, e.id, e.position, false);
            break;
        case InputEventKind::TouchBegin:
            Down(e.id, 0, e.position);
            break;
        case InputEventKind::TouchMove:
            Move(e.id, e.position);
            break;
        case InputEventKind::TouchEnd:
        case InputEventKind::TouchCancel:
            Up(e.id, 0, e.position, true);
            break;
        case InputEventKind::Scroll:
            Scroll(e.position, e.scroll);
            break;
        default:
            break;
        }
    }
}

} // namespace Engine

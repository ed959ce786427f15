/*
 * Turns a text list into actions and plays them against the running scene as a small state
 * machine, advanced by one Step call per frame. Parse checks the whole list before anything runs,
 * so a malformed item yields a message instead of a driver. Step waits for the level, gets the
 * panel open, then hands the current action to Run, which finds the tab, narrows the search group
 * by group and clicks a control. Work that needs a frame to take effect is remembered in member
 * flags and the same action is tried again on the next call. Errors met while running go through
 * Fail, which logs them and requests quit.
 */
#pragma once

// Drives the debug panel from the command line, as a developer would by hand: opens it with the
// multi-touch gesture, selects tabs and presses controls through the document's click. Actions are
// a ';'-separated list, run in order once the first level has loaded:
//
//     <tab>                       opens the tab and logs each of its texts in order
//     <tab>/<piece>/.../<label>   presses the first control labelled (or named) <label> inside the
//                                 groups or rows whose title or label contains each piece
//     +N                          waits N frames
//
// An unknown tab or control is an error that ends the run.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Document/TextElement.h"
#include "Engine/UI/Document/Toggle.h"
#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraphManager/WorldGraphManager.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/GroupElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/ContentsHeader.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/TabElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"
#include "Game/Scripts/Runtime/Debug/DebugPanelContent.h"

class DebugDriver {
public:
    struct Action {
        // The item as written, kept for log and error messages.
        std::string text;
        // +N: frames to wait; otherwise the tab and the path below it.
        long wait = -1;
        // Empty for a wait. Otherwise it has at least one piece: the first is the tab, the last of
        // several is the control's label, and those between are groups or rows.
        std::vector<std::string> path;
    };

    // A driver without actions is Finished from the start, so Step does nothing.
    DebugDriver() = default;

    // The actions, or what is wrong with the list.
    static std::variant<DebugDriver, std::string> Parse(std::string_view list) {
        DebugDriver driver;
        // Each pass cuts one item off the front. Empty items are skipped, so "A;;B;" gives the two
        // actions A and B.
        for (std::string_view rest = list; !rest.empty();) {
            const std::size_t end = rest.find(';');
            const std::string_view item = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (item.empty()) {
                continue;
            }
            Action action{std::string(item), -1, {}};
            if (item[0] == '+') {
                long frames = 0;
                const auto [ptr, ec] = std::from_chars(item.data() + 1, item.data() + item.size(), frames);
                // The number must fill the rest of the item: "+5x" stops short of the end and "+"
                // has no digits. "+-5" does parse, so the sign is tested too; a negative wait
                // would mark the action as a path.
                if (item.size() == 1 || ec != std::errc() || ptr != item.data() + item.size() || frames < 0) {
                    return fmt::format("'{0}' is not a wait of +N frames", item);
                }
                action.wait = frames;
            } else {
                // Splits at each '/', keeping empty pieces for the check below: "Tab/Group/Go"
                // gives three pieces, and "Tab/" gives "Tab" and an empty one.
                for (std::string_view p = item;;) {
                    const std::size_t slash = p.find('/');
                    action.path.emplace_back(p.substr(0, slash));
                    if (slash == std::string_view::npos) {
                        break;
                    }
                    p = p.substr(slash + 1);
                }
                // An empty piece must not get through: FindGroup searches by substring, and an
                // empty string is found in every title.
                for (const std::string& piece : action.path) {
                    if (piece.empty()) {
                        return fmt::format("'{0}' has an empty piece", item);
                    }
                }
            }
            driver.m_actions.push_back(std::move(action));
        }
        return driver;
    }

    bool Empty() const { return m_actions.empty(); }
    // True for an empty list as well. Run returns true after an error, so a failing action is also
    // counted as passed; ask Failed() to tell how the run ended.
    bool Finished() const { return m_next >= m_actions.size(); }
    bool Failed() const { return m_failed; }
    std::size_t Done() const { return m_next; }
    std::size_t Count() const { return m_actions.size(); }

    // Once per frame, after the frame: what it pushes is read at the next frame's start.
    void Step(Engine::Runtime& runtime) {
        using Tavrin::SceneManagement::Runtime::WorldGraphManager;
        if (Finished() || m_failed) {
            return;
        }
        // Latched once true: a level load started by a later action does not hold the list up
        // again. Put a +N after such an action if the next one has to wait for it.
        if (!m_levelLoaded) {
            // The manager is tested first, so the loading state and the level are not queried
            // until one exists.
            m_levelLoaded = WorldGraphManager::CurrentManager() && !WorldGraphManager::IsLoading() &&
                            WorldGraphManager::Level().Loaded();
            if (!m_levelLoaded) {
                return;
            }
        }
        if (m_touching) {
            // The panel saw the fingers this frame; they are lifted for the next.
            for (int i = 0; i < m_touching; ++i) {
                // Uses the same ids and positions as the BeginTouch calls, so each finger is
                // lifted where it was put down.
                Engine::Input::System().EndTouch(i, Finger(i));
            }
            m_touching = 0;
            return;
        }
        const Action& action = m_actions[m_next];
        if (action.wait >= 0) {
            // With +3 the counter reads 0, 1 and 2 on three calls that return, and 3 on the
            // fourth, which moves on. +0 moves on at once.
            if (m_waited++ >= action.wait) {
                m_waited = 0;
                ++m_next;
                // The next action runs in this same call, so a wait costs exactly N frames and not
                // one more. The nested call's Finished() test covers a wait that ends the list.
                Step(runtime);
            }
            return;
        }
        // Looked up afresh on each call, so no panel pointer is kept across frames.
        Panel* panel = FindPanel(runtime);
        if (!panel) {
            Fail(runtime, "Debug: the scene has no debug panel");
            return;
        }
        if (!panel->IsEnabledPanel()) {
            // The gesture takes three calls: the first puts the fingers down, the second lifts
            // them, and the third arrives here. A panel still closed by then counts as a failure,
            // and the gesture is not repeated.
            if (m_opening) {
                Fail(runtime, "Debug: the multi-touch gesture did not open the debug panel");
                return;
            }
            const int fingers = panel->GetBaseSettings().activateWithMultitouch.Enabled
                                    ? panel->GetBaseSettings().activateWithMultitouch.Value
                                    : 0;
            if (fingers <= 0) {
                Fail(runtime, "Debug: the debug panel does not open by multi-touch");
                return;
            }
            for (int i = 0; i < fingers; ++i) {
                Engine::Input::System().BeginTouch(i, Finger(i));
            }
            m_touching = fingers;
            m_opening = true;
            return;
        }
        // Cleared once the panel is open, so that if a later action finds it closed the gesture
        // can be made again.
        m_opening = false;
        // On false m_next stays put, and the next call runs the same action again from its start.
        if (Run(runtime, *panel, action)) {
            ++m_next;
        }
    }

private:
    using Panel = Tavrin::Core::Runtime::Debugging::DebugPanel;
    using Group = Tavrin::Core::Runtime::Debugging::GroupElement;
    using VisualElement = Engine::Document::VisualElement;

    // Fingers at the top left corner of the screen, over the sky, clear of the game's controls.
    static Engine::Vector2 Finger(int i) {
        // Fingers stand 30 pixels apart in a row 20 below the top edge: on a screen 1080 high,
        // finger 0 is at (20, 1060) and finger 2 at (80, 1060).
        return {20.0f + 30.0f * static_cast<float>(i),
                static_cast<float>(Engine::Platform::ScreenSize().y) - 20.0f};
    }

    static Panel* FindPanel(Engine::Runtime& runtime) {
        for (Panel* panel : runtime.FindObjectsOfType<Panel>()) {
            return panel;
        }
        return nullptr;
    }

    // False while the tab is being selected: the tab shows its content (and its header) from the
    // next frame on.
    bool Run(Engine::Runtime& runtime, Panel& panel, const Action& action) {
        using namespace Tavrin::Core::Runtime::Debugging;
        const std::string& tabName = action.path.front();
        ContentProvider* provider = nullptr;
        TabElement* tab = nullptr;
        for (const auto& [p, t] : panel.TabElements()) {
            // Tab names must match exactly, case included, and the first match wins.
            if (p->GetTabName() == tabName) {
                provider = p;
                tab = t.get();
                break;
            }
        }
        if (!tab || !tab->Content()) {
            Fail(runtime, fmt::format("Debug: no tab '{0}' in the debug panel", tabName));
            return true;
        }
        // Both the tab and its provider must be active before the content is searched.
        if (!tab->Selected() || !provider->EnableState()) {
            // Set by the click of the previous call. A tab that is still not active one step after
            // its click is an error, which keeps the driver from clicking forever.
            if (m_selecting) {
                Fail(runtime, fmt::format("Debug: the tab '{0}' could not be selected", tabName));
                return true;
            }
            tab->SimulateClick();
            m_selecting = true;
            return false;
        }
        m_selecting = false;
        if (action.path.size() == 1) {
            std::vector<std::string> texts;
            Texts(*tab->Content(), texts);
            for (const std::string& text : texts) {
                Engine::Log::Info(fmt::format("Debug {0}: {1}", tabName, text));
            }
            return true;
        }
        VisualElement* scope = tab->Content();
        // Covers only the middle pieces, each searched inside the group found for the one before.
        // For "Tab/A/B/Go" i takes 1 and 2; for "Tab/Go" the loop is skipped and the whole content
        // is the scope.
        for (std::size_t i = 1; i + 1 < action.path.size(); ++i) {
            scope = FindGroup(*scope, action.path[i]);
            if (!scope) {
                Fail(runtime,
                     fmt::format("Debug: no group or row '{0}' in '{1}'", action.path[i], action.text));
                return true;
            }
        }
        const std::string& label = action.path.back();
        VisualElement* control = FindControl(*scope, label);
        // Only a path of tab and label falls back to the header, and only when the content has no
        // such control, so content wins over a header button with the same label.
        if (!control && action.path.size() == 2) {
            if (ContentsHeader* header = panel.GetContentsHeader()) {
                control = FindControl(header->RightContainer(), label);
            }
        }
        if (!control) {
            Fail(runtime, fmt::format("Debug: no control '{0}' in '{1}'", label, action.text));
            return true;
        }
        control->SimulateClick();
        Engine::Log::Info(fmt::format("Debug: pressed {0}", action.text));
        // Read after the click, so the log shows the balance of the pressed control's row as the
        // click left it. Other providers fail the cast and log nothing more.
        if (auto* options = dynamic_cast<Game::Scripts::Runtime::DebugPanelContent*>(provider)) {
            for (const auto& row : options->CurrencyRows()) {
                if (row.row && row.row->Contains(control)) {
                    Engine::Log::Info(fmt::format("Debug: {0} = {1}", row.member, row.balance->Value()));
                }
            }
        }
        return true;
    }

    // Every text under the element, in document order.
    static void Texts(const VisualElement& element, std::vector<std::string>& out) {
        // An element's own text comes before those of its children, and empty texts are left out.
        if (const auto* text = dynamic_cast<const Engine::Document::TextElement*>(&element)) {
            if (!text->Text().empty()) {
                out.push_back(text->Text());
            }
        }
        for (const auto& child : element.Children()) {
            Texts(*child, out);
        }
    }

    static std::string Title(const Group& group) {
        // A group with an expander takes its title from there; otherwise the first direct child
        // label with the title class supplies it. With neither, the title is empty and matches no
        // piece.
        if (auto* expander = group.Expander()) {
            return expander->Text();
        }
        for (const auto& child : group.Children()) {
            auto* label = dynamic_cast<const Engine::Document::Label*>(child.get());
            if (label &&
                label->ClassListContains(Tavrin::Core::Runtime::Debugging::StyleClasses::groupTitle)) {
                return label->Text();
            }
        }
        return {};
    }

    // A group whose title contains the piece, or a row with a label that does.
    static VisualElement* FindGroup(VisualElement& scope, const std::string& piece) {
        // Depth first: a group's title is tried, then the labels directly in its content, then
        // everything nested below. An outer group therefore wins over an inner one that also
        // matches. The scope itself is not tested.
        for (const auto& child : scope.Children()) {
            if (auto* group = dynamic_cast<Group*>(child.get())) {
                if (Title(*group).find(piece) != std::string::npos) {
                    return group;
                }
                for (const auto& content : group->GroupContentContainer()->Children()) {
                    auto* label = dynamic_cast<const Engine::Document::Label*>(content.get());
                    if (label && label->Text().find(piece) != std::string::npos) {
                        return group;
                    }
                }
            }
            if (VisualElement* found = FindGroup(*child, piece)) {
                return found;
            }
        }
        return nullptr;
    }

    // The first button or toggle labelled, or named, so.
    static VisualElement* FindControl(VisualElement& scope, const std::string& label) {
        for (const auto& child : scope.Children()) {
            VisualElement* e = child.get();
            if (auto* button = dynamic_cast<Engine::Document::Button*>(e)) {
                // The whole text or name must be equal, unlike the substring match for groups, so
                // "Add" does not press "Add 100".
                if (button->Text() == label || button->Name() == label) {
                    return button;
                }
            } else if (auto* toggle = dynamic_cast<Engine::Document::Toggle*>(e)) {
                if (toggle->Text() == label || toggle->Name() == label) {
                    return toggle;
                }
            }
            if (VisualElement* found = FindControl(*e, label)) {
                return found;
            }
        }
        return nullptr;
    }

    void Fail(Engine::Runtime& runtime, const std::string& what) {
        // Makes later Step calls return at once, so nothing more is pressed while the requested
        // quit is pending.
        m_failed = true;
        Engine::Log::Error(what);
        runtime.RequestQuit();
    }

    std::vector<Action> m_actions;
    // Index of the current action, and so also the number already passed.
    std::size_t m_next = 0;
    // Calls spent on the current wait; back to 0 when it ends.
    long m_waited = 0;
    // Number of fingers now down, 0 when none are; Step lifts them before it looks at any action.
    int m_touching = 0;
    bool m_opening = false;
    bool m_selecting = false;
    bool m_levelLoaded = false;
    bool m_failed = false;
};

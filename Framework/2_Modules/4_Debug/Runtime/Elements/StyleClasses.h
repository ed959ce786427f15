/*
 * Gathers the style class names that the panel's elements share, plus two helpers that apply the
 * "hidden" one. The strings have to match the selectors in the style sheets letter for letter, so
 * a change here needs the same change there.
 */
#pragma once

#include <string>

namespace Engine::Document {
// A declaration is enough, since the helpers take the element only by reference.
class VisualElement;
}

namespace Tavrin::Core::Runtime::Debugging {

// The class names the panel's code sets; their look comes from the style sheets.
struct StyleClasses {
    // Being inline, the strings can be defined in this header without a duplicate definition for
    // each source file that includes it.
    inline static const std::string background = "dp-background";
    inline static const std::string headerButton = "dp-header-button";
    inline static const std::string debugPanelRoot = "debug-panel-root";
    inline static const std::string mainGroup = "debug-panel-main-group";
    inline static const std::string horizontalGroup = "debug-panel-horizontal";
    inline static const std::string verticalGroup = "debug-panel-vertical";
    inline static const std::string groupTitle = "debug-panel-group-title";
    inline static const std::string button = "debug-panel-button";
    inline static const std::string toggle = "debug-panel-toggle";
    inline static const std::string dropdown = "debug-panel-dropdown";
    inline static const std::string group = "debug-panel-group";
    inline static const std::string systemInfoGroup = "dp-system-info-group";
    inline static const std::string expander = "debug-panel-group-expander";
    inline static const std::string tab = "debug-panel-tab";
    // Carries state as well as look: TabElement asks for this class to learn whether it is
    // selected.
    inline static const std::string selectedTab = "debug-panel-selected-tab";
    // Marks a log filter button whose kind is shown; tabs use selectedTab instead.
    inline static const std::string selected = "debug-panel-selected";
    inline static const std::string hidden = "hidden";
    inline static const std::string borderless = "borderless";
    inline static const std::string noTitle = "no-title";
    inline static const std::string fullFlex = "debug-panel-full-flex";
    inline static const std::string horizontalSplitLine = "debug-panel-horizontal-split-line";
    inline static const std::string horizontalSplitLineAlternative =
        "debug-panel-horizontal-split-line-alternative";
    inline static const std::string verticallSplitLine = "debug-panel-vertical-split-line";
    inline static const std::string verticallSplitLineAlternative =
        "debug-panel-vertical-split-line-alternative";
    inline static const std::string overlayButton = "debug-panel-overlay-button";
    // This name and the next two tell the log kinds apart and are handed to the counters and
    // filter buttons.
    inline static const std::string errorLogType = "error-log";
    inline static const std::string warningLogType = "warning-log";
    inline static const std::string infoLogType = "info-log";
    inline static const std::string divisible2Log = "divisible-2";
    inline static const std::string selectedLog = "selected-log";

    // The style sheets give "hidden" no display.
    static void SetHidden(Engine::Document::VisualElement& element, bool isHidden);
    // The result depends on the present state, so two calls in a row cancel out; SetHidden can be
    // repeated without effect.
    static void ToggleHidden(Engine::Document::VisualElement& element);
};

} // namespace Tavrin::Core::Runtime::Debugging

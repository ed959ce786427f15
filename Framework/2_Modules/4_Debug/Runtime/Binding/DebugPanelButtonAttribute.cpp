/*
 * Stores where a debug button belongs. Every constructor ends in Init, with empty values for what
 * its caller left out, and Init passes the group names through SplitPath, so the stored path holds
 * single, non-empty names.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Binding/DebugPanelButtonAttribute.h"

namespace Tavrin::Core::Runtime::Debugging::Binding {

DebugPanelButtonAttribute::DebugPanelButtonAttribute() {
    Init({}, {}, {}, false);
}
DebugPanelButtonAttribute::DebugPanelButtonAttribute(std::string tab) {
    Init({}, std::move(tab), {}, false);
}
DebugPanelButtonAttribute::DebugPanelButtonAttribute(std::string tab, std::vector<std::string> path) {
    Init({}, std::move(tab), path, false);
}
DebugPanelButtonAttribute::DebugPanelButtonAttribute(std::string debugPanelName, std::string tab,
                                                     std::vector<std::string> path) {
    Init(std::move(debugPanelName), std::move(tab), path, false);
}
DebugPanelButtonAttribute::DebugPanelButtonAttribute(std::string debugPanelName, std::string tab,
                                                     std::vector<std::string> path,
                                                     bool preferHorizontalGroups) {
    Init(std::move(debugPanelName), std::move(tab), path, preferHorizontalGroups);
}

void DebugPanelButtonAttribute::Init(std::string debugPanelName, std::string tab,
                                     const std::vector<std::string>& path, bool preferHorizontalGroups) {
    // The two strings are taken over by move, while the path is only read, because SplitPath
    // builds a new list from it.
    _debugPanelName = std::move(debugPanelName);
    _tab = std::move(tab);
    _path = SplitPath(path);
    PreferHorizontalGroups = preferHorizontalGroups;
}

// Joining first makes the grouping of the input irrelevant: {"A/B", "C"} and {"A", "B/C"} both
// become "A/B/C" and give A, B, C. An empty list gives an empty path.
std::vector<std::string> DebugPanelButtonAttribute::SplitPath(const std::vector<std::string>& groups) {
    std::string joined;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) {
            joined += '/';
        }
        joined += groups[i];
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= joined.size()) {
        const std::size_t end = joined.find('/', start);
        const std::size_t stop = end == std::string::npos ? joined.size() : end;
        // Equal positions mean an empty piece, from a leading, doubled or trailing slash or an
        // empty name, and it is dropped.
        if (stop > start) {
            parts.push_back(joined.substr(start, stop - start));
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return parts;
}

} // namespace Tavrin::Core::Runtime::Debugging::Binding

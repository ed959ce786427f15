#pragma once

#include <string>
#include <vector>

namespace Tavrin::Core::Runtime::Debugging::Binding {

// Where a static method bound as a debug button goes: the panel it belongs to (empty: any panel),
// its tab and the nested group names it sits in.
class DebugPanelButtonAttribute {
public:
    DebugPanelButtonAttribute();
    explicit DebugPanelButtonAttribute(std::string tab);
    // Group names may each hold "/"-separated paths; they are joined and split into one path.
    DebugPanelButtonAttribute(std::string tab, std::vector<std::string> path);
    DebugPanelButtonAttribute(std::string debugPanelName, std::string tab, std::vector<std::string> path);
    DebugPanelButtonAttribute(std::string debugPanelName, std::string tab, std::vector<std::string> path,
                              bool preferHorizontalGroups);

    const std::string& debugPanelName() const { return _debugPanelName; }
    const std::string& tab() const { return _tab; }
    const std::vector<std::string>& path() const { return _path; }

    bool AllowToCreateGroups = true;
    bool PreferHorizontalGroups = false;

    // "A//B/" gives A and B.
    static std::vector<std::string> SplitPath(const std::vector<std::string>& groups);

private:
    void Init(std::string debugPanelName, std::string tab, const std::vector<std::string>& path,
              bool preferHorizontalGroups);

    std::string _debugPanelName;
    std::string _tab;
    std::vector<std::string> _path;
};

} // namespace Tavrin::Core::Runtime::Debugging::Binding

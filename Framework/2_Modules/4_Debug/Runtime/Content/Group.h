#pragma once

#include <string>

#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"

namespace Tavrin::Core::Runtime::Debugging {

// Opens a group of a provider for as long as it lives:
//   { Group g(*this, GroupOptions::Horizontal, "Speed"); AddButton(...); }
class Group {
public:
    Group(ContentProvider& provider, GroupOptions options, const std::string& groupName, bool expanded = true)
        : _provider(&provider) {
        provider.BeginGroup(options, std::optional<std::string>(groupName), expanded);
    }
    Group(ContentProvider& provider, GroupOptions options, bool expanded = true) : _provider(&provider) {
        provider.BeginGroup(options, expanded);
    }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    ~Group() { Dispose(); }

    // Closes the group; later calls do nothing.
    void Dispose() {
        if (_provider) {
            _provider->EndGroup();
            _provider = nullptr;
        }
    }

private:
    ContentProvider* _provider;
};

} // namespace Tavrin::Core::Runtime::Debugging

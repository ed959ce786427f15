#pragma once

#include <string>

namespace Sdk::Publisher {

// The SDK's app-open module, resolved from its service locator. Its ads load once app-open loading
// is switched on (Advertising::SetAdLoadingStatus); a show opens and closes like any full-screen ad,
// and its events are the advertising module's, with the app-open type.
class AppOpenModule {
public:
    static constexpr const char* ModuleName = "AppOpenModule";
    static constexpr const char* Name = "AppOpen";

    void Show(const std::string& placement);
    bool IsAdLoaded() const;
};

} // namespace Sdk::Publisher

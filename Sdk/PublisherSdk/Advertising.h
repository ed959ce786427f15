#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Sdk/PublisherSdk/AdType.h"

namespace Sdk::Publisher {

// Stand-in for the SDK's advertising module: which ads are loaded per placement. One per runtime;
// nothing is loaded until the driving side says so. Every call is recorded in order.
class Advertising : public Engine::EngineSystem {
public:
    static Advertising& Instance();

    bool IsAdAvailable(AdType type, const std::string& placement);

    // Driving side.
    void SetAdAvailable(AdType type, const std::string& placement, bool available);

    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    std::map<std::pair<AdType, std::string>, bool> m_available;
    std::vector<std::string> m_calls;
};

} // namespace Sdk::Publisher

#include "Sdk/PublisherSdk/Advertising.h"

#include <fmt/format.h>

namespace Sdk::Publisher {

Advertising& Advertising::Instance() {
    return Engine::Runtime::Current().System<Advertising>();
}

bool Advertising::IsAdAvailable(AdType type, const std::string& placement) {
    m_calls.push_back(fmt::format("IsAdAvailable {0} {1}", static_cast<int>(type), placement));
    const auto it = m_available.find({type, placement});
    return it != m_available.end() && it->second;
}

void Advertising::SetAdAvailable(AdType type, const std::string& placement, bool available) {
    m_available[{type, placement}] = available;
}

} // namespace Sdk::Publisher

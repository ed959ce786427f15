#pragma once

#include <map>
#include <string>

namespace Sdk::Publisher {

// The SDK's consent service, resolved from its service locator when the SDK has one: the player's
// answer and the consent strings it caches.
class PrivacyService {
public:
    static constexpr const char* ModuleName = "PrivacyService";
    // The key of the cached consent string of the transparency framework.
    static constexpr const char* TcfKey = "IABTCF_TCString";

    bool IsConsentRejected() const { return m_rejected; }
    std::string CachedString(const std::string& key) const {
        const auto it = m_cached.find(key);
        return it == m_cached.end() ? std::string() : it->second;
    }

    // Driving side.
    void SetConsentRejected(bool rejected) { m_rejected = rejected; }
    void SetCachedString(const std::string& key, std::string value) { m_cached[key] = std::move(value); }

private:
    bool m_rejected = false;
    std::map<std::string, std::string> m_cached;
};

} // namespace Sdk::Publisher

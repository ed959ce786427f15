#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/ValueTraits.h"

namespace Game::Scripts::Integrations::NEW {

// A parameter set that follows a remote text. Each text is parsed once, so a malformed one is
// reported once; a text that does not parse keeps the values parsed last (the defaults at first).
template <typename T>
class RemoteParams {
public:
    explicit RemoteParams(std::string_view defaults) { m_params.Parse(defaults); }

    const T& Params() const { return m_params; }

    void Update(const Tavrin::MVVM::Runtime::NullableString& raw) {
        std::string text = raw.value_or(std::string());
        if (m_lastRaw == text) {
            return;
        }
        (void)m_params.TryParse(text);
        m_lastRaw = std::move(text);
    }

private:
    T m_params;
    std::optional<std::string> m_lastRaw;
};

} // namespace Game::Scripts::Integrations::NEW

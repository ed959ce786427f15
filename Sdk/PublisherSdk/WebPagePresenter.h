#pragma once

#include <string>

#include "Engine/Core/Signal.h"

namespace Sdk::Publisher {

// The SDK's web-page presenter module (policies, terms). Resolved from the SDK's service locator
// when the SDK has one.
class WebPagePresenter {
public:
    static constexpr const char* ModuleName = "WebPagePresenter";

    Engine::Signal<> OnShowed;
    Engine::Signal<> OnClosed;

    // Driving side: a page comes up, or goes away.
    void Show();
    void Close();
    bool Showing() const { return m_showing; }

private:
    bool m_showing = false;
};

} // namespace Sdk::Publisher

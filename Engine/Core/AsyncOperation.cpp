/*
 * Finishes an operation once and runs its callbacks on the thread that finishes it.
 */
#include "Engine/Core/AsyncOperation.h"

#include "Engine/Core/Log.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (m_done) {
        callback(*this);
    } else {
        m_completed.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    if (m_done) {
        return;
    }
    m_progress = 1;
    m_done = true;
    // Moved out first: m_done is already set, so a callback that calls OnCompleted runs its own at
    // once and never grows the list being walked.
    auto callbacks = std::move(m_completed);
    m_completed.clear();
    for (auto& c : callbacks) {
        try {
            c(*this);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

void AsyncOperation::Fail(std::string error) {
    // Set before Complete, so that callbacks already see the failure.
    m_failed = true;
    m_error = std::move(error);
    Complete();
}

} // namespace Engine

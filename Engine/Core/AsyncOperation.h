#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Progress of work that finishes in a later frame (scene loads and unloads, requests).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool Failed() const { return m_failed; }
    const std::string& Error() const { return m_error; }

    // While false, a scene load holds at 0.9 progress and does not activate.
    bool allowActivation = true;

    // Runs when the operation is done; at once when it already is.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    void SetProgress(float p) { m_progress = p; }
    void Complete();
    void Fail(std::string error);

private:
    float m_progress = 0;
    bool m_done = false;
    bool m_failed = false;
    std::string m_error;
    std::vector<std::function<void(AsyncOperation&)>> m_completed;
};

} // namespace Engine

/*
 * Keeps one process-wide list of named hooks, and runs or lists those of one phase in registration
 * order.
 */
#include "Engine/Core/Startup.h"

#include <vector>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {
struct Hook {
    StartupPhase phase;
    std::string name;
    std::function<void()> fn;
};
// Built on first use, so a static initializer in another source file can already register a hook.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}
} // namespace

void Startup::Register(StartupPhase phase, std::string name, std::function<void()> hook) {
    Hooks().push_back({phase, std::move(name), std::move(hook)});
}

void Startup::Run(StartupPhase phase) {
    // A copy, so a hook may register more hooks without breaking the loop; this run does not call
    // those.
    auto hooks = Hooks();
    for (auto& h : hooks) {
        if (h.phase == phase) {
            h.fn();
        }
    }
}

std::vector<std::string> Startup::Names(StartupPhase phase) {
    std::vector<std::string> out;
    for (auto& h : Hooks()) {
        if (h.phase == phase) {
            out.push_back(h.name);
        }
    }
    return out;
}

} // namespace Engine

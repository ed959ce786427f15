#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace Engine {

// What the vendor stand-ins were asked and raised, across all of them in the order it happened, so
// that a run can be checked against them afterwards. Each line is the stand-in's name, a space and
// its own recording of the call.
class StandInCalls : public EngineSystem {
public:
    // Does nothing outside a runtime.
    static void Record(std::string_view standIn, std::string_view call) {
        if (Runtime* runtime = Runtime::TryCurrent()) {
            std::string line;
            line.reserve(standIn.size() + 1 + call.size());
            line.append(standIn).append(" ").append(call);
            runtime->System<StandInCalls>().m_lines.push_back(std::move(line));
        }
    }

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

} // namespace Engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavrin::MVVM::Runtime {

class DataModel;

// A stable 128-bit hash (FNV-1a over the appended texts).
struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static Hash128 Empty();
    void Append(std::string_view text);
    std::string ToString() const;
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

namespace MVVMHashUtility {
// Changes whenever a member is added, removed, reordered, renamed or given another GUID, which is
// what makes a generated model interface out of date. A missing member is logged and skipped.
Hash128 ScriptGenerationSensitiveHash(const DataModel& model);
} // namespace MVVMHashUtility

} // namespace Tavrin::MVVM::Runtime

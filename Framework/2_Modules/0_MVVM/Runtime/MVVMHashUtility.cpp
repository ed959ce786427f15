/*
 * Fingerprints a model by feeding each member's GUID and then its name, in member order, into a
 * running 128-bit hash. The state is kept as two 64-bit halves that Append joins, updates and
 * splits again.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/MVVMHashUtility.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"

namespace Tavrin::MVVM::Runtime {

namespace {
using U128 = unsigned __int128;
constexpr U128 Offset = (static_cast<U128>(0x6c62272e07bb0142ull) << 64) | 0x62b821756295c58dull;
constexpr U128 Prime = (static_cast<U128>(0x0000000001000000ull) << 64) | 0x000000000000013Bull;
} // namespace

// Hashing has to start here, since a default-constructed Hash128 is all zeros and would give other
// results.
Hash128 Hash128::Empty() {
    return {static_cast<std::uint64_t>(Offset >> 64), static_cast<std::uint64_t>(Offset)};
}

void Hash128::Append(std::string_view text) {
    U128 h = (static_cast<U128>(high) << 64) | low;
    // The unsigned type keeps a byte such as 0xE9 from being sign-extended and flipping the upper
    // bits.
    for (unsigned char c : text) {
        h ^= c;
        h *= Prime;
    }
    // A separator, so that ("ab", "c") and ("a", "bc") differ.
    h ^= 0xFF;
    h *= Prime;
    high = static_cast<std::uint64_t>(h >> 64);
    low = static_cast<std::uint64_t>(h);
}

std::string Hash128::ToString() const {
    // Zero padding keeps the text at 32 digits, so the halves cannot run together ambiguously.
    return fmt::format("{:016x}{:016x}", high, low);
}

Hash128 MVVMHashUtility::ScriptGenerationSensitiveHash(const DataModel& model) {
    Hash128 hash = Hash128::Empty();
    const auto& members = model.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const DataModelMember* member = members[i].Get();
        if (!member) {
            Engine::Log::Error(
                fmt::format("Member on index {0} is missing in model {1}", i, model.ToString()));
            // A skipped slot leaves no trace in the hash: A, null, B hashes like A, B.
            continue;
        }
        hash.Append(member->GUID());
        hash.Append(member->Name());
    }
    return hash;
}

} // namespace Tavrin::MVVM::Runtime

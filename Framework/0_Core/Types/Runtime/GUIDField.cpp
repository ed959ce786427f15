/*
 * Describes GUIDField's stored fields to the reflection system, generates random GUIDs and fills
 * in empty identifiers.
 */
#include "Framework/0_Core/Types/Runtime/GUIDField.h"

#include <random>

#include <fmt/format.h>

namespace Tavrin::Core::Runtime {

// Checked at compile time: a change to the hash that alters either result stops the build.
static_assert(StringHash(std::string_view("")) == 371857150);
static_assert(StringHash(std::string_view("abc")) == 1099313834);

void GUIDField::Reflect(Engine::TypeBuilder<GUIDField>& type) {
    type.Name("Tavrin.Core.Runtime.GUIDField")
        .Module("Tavrin.Core.Runtime")
        .Field("_guid", &GUIDField::_guid)
        .Field("_userDefinedId", &GUIDField::_userDefinedId)
        .Field("_usingUserDefinedId", &GUIDField::_usingUserDefinedId);
}
ENGINE_REFLECT_MEMBER(GUIDField);

GUIDField GUIDField::Default() {
    return GUIDField(NewGUID(), "NO_ID", false);
}

std::string GUIDField::NewGUID() {
    // Identifiers, not gameplay: they must differ between runs, so they stay off the run's seeded source.
    thread_local std::mt19937_64 rng([] {
        // Each draw supplies 32 bits, so two are joined into the 64-bit seed, once per thread.
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }());
    std::uint64_t hi = rng();
    std::uint64_t lo = rng();
    // Version 4, variant 1.
    hi = (hi & ~0xF000ull) | 0x4000ull;
    // Forces the top two bits to binary 10: a fourth group of ffff becomes bfff.
    lo = (lo & ~(0xC000ull << 48)) | (0x8000ull << 48);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF,
                       lo >> 48, lo & 0xFFFFFFFFFFFFull);
}

// Existing values and the choice of active id stay untouched, so a second call changes nothing.
void GUIDField::Validate() {
    if (_userDefinedId.empty()) {
        _userDefinedId = "NO_ID";
    }
    if (_guid.empty()) {
        _guid = NewGUID();
    }
}

} // namespace Tavrin::Core::Runtime

/*
 * Fills in DeviceFacts from what the operating system reports, and turns the platform enums into
 * text by indexing name tables. A table must list its names in the order its enum declares them,
 * as the enumerator's value is the index.
 */
#include "Engine/Platform/DeviceFacts.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <thread>

namespace Engine {

namespace {
// A value outside the table gives "Unknown"; a negative one does too, since the cast makes it
// huge. The names are string literals, so the returned pointer outlives the temporary array.
template <std::size_t N, typename E>
const char* Named(const std::array<const char*, N>& names, E value) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : "Unknown";
}
} // namespace

DeviceFacts DeviceFacts::Host() {
    DeviceFacts facts;
    // The library may report 0 when the count is unknown; this keeps it at 1 or more.
    facts.processorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 on failure, and the size then stays at its default of 0.
    if (pages > 0 && pageSize > 0) {
        // For example, 4194304 pages of 4096 bytes give 16384 megabytes.
        facts.systemMemorySize = static_cast<int>(std::min<long long>(
            static_cast<long long>(pages) * pageSize / (1024 * 1024), std::numeric_limits<int>::max()));
    }
    return facts;
}

const char* ToString(DeviceType value) {
    return Named(std::array{"Unknown", "Handheld", "Console", "Desktop"}, value);
}
const char* ToString(BatteryStatus value) {
    return Named(std::array{"Unknown", "Charging", "Discharging", "NotCharging", "Full"}, value);
}
const char* ToString(SystemLanguage value) {
    return Named(std::array{"Unknown", "English", "French", "German", "Spanish", "Italian", "Portuguese",
                            "Russian", "Japanese", "Korean", "Chinese"},
                 value);
}
const char* ToString(RuntimePlatform value) {
    return Named(std::array{"Linux", "Windows", "Mac", "Android", "IOS", "Web"}, value);
}
const char* ToString(InstallMode value) {
    return Named(std::array{"Unknown", "Store", "Developer", "AdHoc", "Enterprise", "Editor"}, value);
}
const char* ToString(SandboxType value) {
    return Named(std::array{"Unknown", "Open", "Sandboxed", "Broken"}, value);
}
const char* ToString(FullScreenMode value) {
    return Named(std::array{"Exclusive", "Borderless", "Maximized", "Windowed"}, value);
}
const char* ToString(CopyTextureSupport value) {
    return Named(std::array{"None", "Basic", "Volume", "AcrossTypes", "TextureToTarget", "TargetToTexture"},
                 value);
}

} // namespace Engine

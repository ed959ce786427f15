#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Platform/DeviceFacts.h"

namespace Engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalNetwork };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4; // 0 Sunday
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// Facts about the device and the application, all settable so that tests and the headless game choose them.
class Platform {
public:
    // Restores every default.
    static void Reset();

    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    static Vector2Int ScreenSize();
    static void SetScreenSize(Vector2Int size);
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static float Dpi();
    static void SetDpi(float dpi);
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation o);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool IsPlaying();
    static void SetPlaying(bool playing);
    static std::string DeviceModel();
    static std::string OperatingSystem();
    // Everything else the device, the build and the graphics hardware report.
    static const DeviceFacts& Facts();
    static void SetFacts(DeviceFacts facts);
    static std::string AppVersion();
    static void SetAppVersion(std::string version);

    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability r);

    // External links are recorded, never opened.
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();

    // Wall clock: seconds since the Unix epoch (UTC). Fixed when set; otherwise the system clock.
    static std::int64_t UtcNowSeconds();
    static void SetUtcNow(std::int64_t secondsSinceEpoch);
    static void AdvanceClock(std::int64_t seconds);
    static void UseSystemClock();
    // Local time under the settable zone offset (minutes east of UTC).
    static LocalDateTime LocalNow();
    static void SetZoneOffsetMinutes(int minutes);
    static LocalDateTime ToLocal(std::int64_t utcSeconds);
};

// Seedable random numbers shared by the game: every gameplay draw comes from this one source, so
// the same seed, content and input give the same run.
class Random {
public:
    /// The seed a process starts with.
    static constexpr std::uint32_t DefaultSeed = 12345;

    static void InitState(std::uint32_t seed);
    // Integers: min inclusive, max exclusive (returns min when max <= min).
    static int Range(int min, int max);
    // Floats: both ends inclusive.
    static float Range(float min, float max);
    static float Value();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Vector2 InsideUnitCircle();
    static std::mt19937& Engine();
};

} // namespace Engine

/*
 * Keeps the settable facts about device and application in one static PlatformState, computes
 * local dates from a clock that can be frozen, and draws random numbers from one shared generator.
 * Getters and setters go straight to the state, which is built on first use. The generator lives
 * apart from it, so Platform::Reset does not reseed it.
 */
#include "Engine/Platform/Platform.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "Engine/Platform/Culture.h"

namespace Engine {

namespace {
struct PlatformState {
    std::filesystem::path persistentPath;
    Vector2Int screen{1080, 1920};
    Rect safeArea{0, 0, 1080, 1920};
    float dpi = 440;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int targetFrameRate = 60;
    bool playing = true;
    std::string appVersion = "1.0.0";
    NetworkReachability reachability = NetworkReachability::ViaLocalNetwork;
    std::vector<std::string> urls;
    // Empty means that the system clock is read.
    std::optional<std::int64_t> fixedNow;
    int zoneOffsetMinutes = 0;
    // The machine is asked again whenever a state is built, so on Reset as well as on first use.
    DeviceFacts facts = DeviceFacts::Host();
};

PlatformState& S() {
    static PlatformState s;
    return s;
}

std::filesystem::path DefaultPersistentPath() {
    // An empty variable counts as unset and the next choice is tried. The path is just composed
    // here; no directory is created.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "RopeGame";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "RopeGame";
    }
    return std::filesystem::temp_directory_path() / "RopeGame";
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    // Moves day 0 to 1 March of year 0, so that the leap day falls at the end of a counted year.
    z += 719468;
    // An era is 400 years or 146097 days; the adjustment makes the division round down for
    // negative days.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The year within the era, 0 to 399, after taking out the leap days. Day 0 of 1970 has doe
    // 135080, which gives yoe 369 and so the March-based year 1969.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months counted from March as 0. In the same example doy is 306 and mp is 10, which becomes
    // day 1 of month 1.
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so they add one: 1969 becomes
    // 1970.
    y = static_cast<int>(yy + (m <= 2));
}

std::mt19937& Rng() {
    static std::mt19937 rng(Random::DefaultSeed);
    return rng;
}
} // namespace

void Platform::Reset() {
    S() = PlatformState{};
    Culture::SetCurrent(Culture::Invariant());
}

std::filesystem::path Platform::PersistentDataPath() {
    // The default is looked up at each call and not stored, so a change in the environment shows.
    return S().persistentPath.empty() ? DefaultPersistentPath() : S().persistentPath;
}
void Platform::SetPersistentDataPath(std::filesystem::path path) {
    S().persistentPath = std::move(path);
}
Vector2Int Platform::ScreenSize() {
    return S().screen;
}
void Platform::SetScreenSize(Vector2Int size) {
    S().screen = size;
    // Resets the safe area to the whole screen, so a custom one must be set after the size.
    S().safeArea = Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}
Rect Platform::SafeArea() {
    return S().safeArea;
}
void Platform::SetSafeArea(Rect area) {
    S().safeArea = area;
}
float Platform::Dpi() {
    return S().dpi;
}
void Platform::SetDpi(float dpi) {
    S().dpi = dpi;
}
ScreenOrientation Platform::Orientation() {
    return S().orientation;
}
void Platform::SetOrientation(ScreenOrientation o) {
    S().orientation = o;
}
int Platform::TargetFrameRate() {
    return S().targetFrameRate;
}
void Platform::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
bool Platform::IsPlaying() {
    return S().playing;
}
void Platform::SetPlaying(bool playing) {
    S().playing = playing;
}
std::string Platform::DeviceModel() {
    return S().facts.deviceModel;
}
std::string Platform::OperatingSystem() {
    return S().facts.operatingSystem;
}
const DeviceFacts& Platform::Facts() {
    return S().facts;
}
void Platform::SetFacts(DeviceFacts facts) {
    S().facts = std::move(facts);
}
std::string Platform::AppVersion() {
    return S().appVersion;
}
void Platform::SetAppVersion(std::string version) {
    S().appVersion = std::move(version);
}
NetworkReachability Platform::Reachability() {
    return S().reachability;
}
void Platform::SetReachability(NetworkReachability r) {
    S().reachability = r;
}
void Platform::OpenUrl(const std::string& url) {
    S().urls.push_back(url);
}
const std::vector<std::string>& Platform::OpenedUrls() {
    return S().urls;
}

std::int64_t Platform::UtcNowSeconds() {
    if (S().fixedNow) {
        return *S().fixedNow;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
void Platform::SetUtcNow(std::int64_t s) {
    S().fixedNow = s;
}
void Platform::AdvanceClock(std::int64_t seconds) {
    // This also freezes a running clock: from then on the time stays at now plus seconds until it
    // is set, advanced or released.
    S().fixedNow = UtcNowSeconds() + seconds;
}
void Platform::UseSystemClock() {
    S().fixedNow.reset();
}
void Platform::SetZoneOffsetMinutes(int minutes) {
    S().zoneOffsetMinutes = minutes;
}
LocalDateTime Platform::LocalNow() {
    return ToLocal(UtcNowSeconds());
}

LocalDateTime Platform::ToLocal(std::int64_t utc) {
    const std::int64_t local = utc + static_cast<std::int64_t>(S().zoneOffsetMinutes) * 60;
    std::int64_t days = local / 86400;
    std::int64_t rem = local % 86400;
    // Division truncates towards zero, so times before 1970 need a borrowed day: a local time of
    // -1 becomes day -1 with 86399 seconds, which is 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    // Adding 11, which is 4 + 7, keeps the sum positive for negative days: day -1 gives 10 % 7 =
    // 3, a Wednesday.
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    return t;
}

void Random::InitState(std::uint32_t seed) {
    Rng().seed(seed);
}
std::mt19937& Random::Engine() {
    return Rng();
}
int Random::Range(int min, int max) {
    // An empty range returns without a draw, so it does not advance the shared sequence.
    if (max <= min) {
        return min;
    }
    // The distribution includes its upper end, hence max - 1.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Rng());
}
float Random::Range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return min + (max - min) * d(Rng());
}
float Random::Value() {
    return Range(0.0f, 1.0f);
}
Vector3 Random::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float a = Range(0.0f, 6.2831853f);
    // A height drawn evenly spreads points evenly over the sphere's surface; the clamp keeps
    // rounding from putting a negative number under the root.
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}
Vector3 Random::InsideUnitSphere() {
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: a draw of
    // 0.125 gives radius 0.5, which holds an eighth of the volume.
    return OnUnitSphere() * std::cbrt(Value());
}
Vector2 Random::InsideUnitCircle() {
    const float a = Range(0.0f, 6.2831853f);
    // Area grows with the square of the radius, so a draw of 0.25 gives radius 0.5.
    const float r = std::sqrt(Value());
    return {r * std::cos(a), r * std::sin(a)};
}

} // namespace Engine

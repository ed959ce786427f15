/*
 * Gathers device, build, runtime and graphics facts into titled lists of rows and shows them as a
 * tab. PopulateContent collects the lists, builds one element per category from a copy of its
 * rows, then makes the header button whose click calls Refresh. Refresh works on the elements' own
 * copies, so live rows are read again while fixed rows keep the value they were collected with.
 * The panel hooks move the button in and out of the header, and the load time kept by OnEnable
 * feeds the level play time row.
 */
#include "Framework/2_Modules/4_Debug/Runtime/SystemInfo/SystemInfoProvider.h"

#include <fmt/format.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/ContentsHeader.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"
#include "Framework/2_Modules/4_Debug/Runtime/SystemInfo/SystemInfoCategoryElement.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

void SystemInfoProvider::Reflect(Engine::TypeBuilder<SystemInfoProvider>& type) {
    type.Name("Tavrin.Core.Runtime.Debugging.SystemInfoProvider")
        .Module("Tavrin.Core.Runtime")
        .Base<ContentProvider>();
}
ENGINE_REFLECT_MEMBER(SystemInfoProvider);

SystemInfoProvider::SystemInfoProvider() = default;
SystemInfoProvider::~SystemInfoProvider() = default;

namespace {
// The 64-bit type makes the memory products below 64-bit too. A size of 8192 gives 8589934592
// bytes, which ReadableBytes shows as "8 GB"; a 32-bit product would overflow.
constexpr std::int64_t Megabyte = 1024 * 1024;

// Enumerated facts are shown by their names.
template <typename E>
std::string Named(E value) {
    return Engine::ToString(value);
}
} // namespace

std::string SystemInfoProvider::ReadableBytes(std::int64_t bytes) {
    // The magnitude is taken unsigned: negating the most negative value does not fit its type.
    const std::uint64_t magnitude =
        bytes < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(bytes) : static_cast<std::uint64_t>(bytes);
    const std::string sign = bytes < 0 ? "-" : "";
    struct Unit {
        int bits;
        const char* name;
    };
    // The order must stay largest first, since the loop takes the first unit the magnitude
    // reaches. Each entry holds the unit's power of two, so 1024 bytes is the start of "KB".
    static constexpr Unit Units[] = {{60, "EB"}, {50, "PB"}, {40, "TB"}, {30, "GB"}, {20, "MB"}, {10, "KB"}};
    for (const Unit& unit : Units) {
        if (magnitude < (std::uint64_t{1} << unit.bits)) {
            continue;
        }
        // The shifted number over 1024 to thousandths, halves away from zero: exact in integers.
        const std::uint64_t shifted = magnitude >> (unit.bits - 10);
        // The shift leaves ten bits below the unit, and adding 512 rounds to the nearest
        // thousandth. For 1536 bytes, shifted is 1536 and (1536000 + 512) / 1024 gives 1500, shown
        // as "1.5 KB". Rounding cannot spill into the next unit: 1048575 bytes gives 1023999,
        // shown as "1023.999 KB". The product also fits, because shifted stays below 2^20.
        const std::uint64_t thousandths = (shifted * 1000 + 512) / 1024;
        std::string text = fmt::format("{0}", thousandths / 1000);
        if (const std::uint64_t fraction = thousandths % 1000; fraction != 0) {
            // Three digits keep the leading zeros: 50 thousandths becomes "050", then "05" once
            // trailing zeros go, as in "1.05". The fraction is not zero here, so a digit always
            // remains.
            std::string digits = fmt::format("{0:03}", fraction);
            digits.erase(digits.find_last_not_of('0') + 1);
            text += "." + digits;
        }
        return sign + text + " " + unit.name;
    }
    // Reached for magnitudes below 1024, zero included, which gives "0 B".
    return sign + fmt::format("{0} B", magnitude);
}

std::vector<SystemInfoProvider::Category>
SystemInfoProvider::CollectInfo(const std::function<double()>& levelPlayTime) {
    // These references serve the fixed rows, whose values are taken during this call. The live
    // getters capture neither of them and ask the platform again each time.
    const Engine::DeviceFacts& f = Engine::Platform::Facts();
    const Engine::GraphicsFacts& g = f.graphics;
    using E = InfoEntry;
    std::vector<Category> info;
    // The true passed for the device name marks that row as private, which callers can read
    // through IsPrivate().
    info.push_back(
        {"System",
         {E::Fixed("Operating System", f.operatingSystem), E::Fixed("Device Name", f.deviceName, true),
          E::Fixed("Device Type", Named(f.deviceType)), E::Fixed("Device Model", f.deviceModel),
          E::Fixed("CPU Type", f.processorType),
          E::Fixed("CPU Count", static_cast<std::int64_t>(f.processorCount)),
          E::Fixed("System Memory", ReadableBytes(f.systemMemorySize * Megabyte))}});
    // The whole category is left out when the status is unknown, so the number of categories
    // varies and callers should not rely on fixed indexes.
    if (f.batteryStatus != Engine::BatteryStatus::Unknown) {
        info.push_back(
            {"Battery",
             {E::Fixed("Status", Named(f.batteryStatus)), E::Fixed("Battery Level", f.batteryLevel)}});
    }
#ifdef NDEBUG
    // The flag follows how this source file is compiled, not something the platform reports.
    constexpr bool debugBuild = false;
#else
    constexpr bool debugBuild = true;
#endif
    // "Yes" is wrapped in std::string because, under the original C++17 variant rules, a bare
    // literal would convert to bool and show as a tick.
    info.push_back(
        {"Engine",
         {E::Fixed("Version", f.engineVersion), E::Fixed("Debug", debugBuild),
          E::Fixed("System Language", Named(f.systemLanguage)), E::Fixed("Platform", Named(f.platform)),
          E::Fixed("Install Mode", Named(f.installMode)), E::Fixed("Sandbox", Named(f.sandbox)),
          E::Fixed("Ahead-of-time Compiled", std::string("Yes")),
          E::Fixed("Application Version", Engine::Platform::AppVersion())}});
    info.push_back({"Display",
                    {E::Live("Resolution",
                             [] {
                                 const Engine::Vector2Int s = Engine::Platform::ScreenSize();
                                 return InfoValue(fmt::format("{0}x{1}", s.x, s.y));
                             }),
                     E::Live("DPI", [] { return InfoValue(Engine::Platform::Dpi()); }),
                     E::Live("Fullscreen", [] { return InfoValue(Engine::Platform::Facts().fullScreen); }),
                     E::Live("Fullscreen Mode",
                             [] { return InfoValue(Named(Engine::Platform::Facts().fullScreenMode)); }),
                     E::Live("Orientation", [] {
                         // The orientation's numeric value is the index, so the order and length
                         // of this table must follow the enum.
                         static constexpr const char* Names[] = {"Portrait", "PortraitUpsideDown",
                                                                 "LandscapeLeft", "LandscapeRight"};
                         return InfoValue(
                             std::string(Names[static_cast<int>(Engine::Platform::Orientation())]));
                     })}});
    info.push_back(
        {"Runtime",
         {E::Live("Play Time", [] { return InfoValue(static_cast<float>(Engine::Time::UnscaledNow())); }),
          E::Live("Level Play Time",
                  [levelPlayTime] {
                      // The function is captured by value, so the row does not depend on the
                      // caller's argument staying alive. An empty function shows zero instead of
                      // throwing.
                      return InfoValue(static_cast<float>(levelPlayTime ? levelPlayTime() : 0.0));
                  }),
          E::Live("Loaded Scenes",
                  [] {
                      std::string text;
                      // Without a current runtime the row is simply empty. Two scenes would read
                      // "Main (Index: 0); Arena (Index: 1)", the separator being added only once
                      // there is text before it.
                      if (Engine::Runtime* rt = Engine::Runtime::TryCurrent()) {
                          for (const Engine::Scene& scene : rt->LoadedScenes()) {
                              text += (text.empty() ? "" : "; ") +
                                      fmt::format("{0} (Index: {1})", scene.Name(), scene.BuildIndex());
                          }
                      }
                      return InfoValue(text);
                  }),
          E::Live("Quality Level", [] {
              const Engine::DeviceFacts& now = Engine::Platform::Facts();
              return InfoValue(now.qualityLevelName + " (" + std::to_string(now.qualityLevel) + ")");
          })}});
    info.push_back(
        {"Features",
         {E::Fixed("Location", f.supportsLocation), E::Fixed("Accelerometer", f.supportsAccelerometer),
          E::Fixed("Gyroscope", f.supportsGyroscope), E::Fixed("Vibration", f.supportsVibration),
          E::Fixed("Audio", f.supportsAudio)}});
    info.push_back({"Graphics - Device",
                    {E::Fixed("Device Name", g.deviceName), E::Fixed("Device Vendor", g.deviceVendor),
                     E::Fixed("Device Version", g.deviceVersion),
                     E::Fixed("Graphics Memory", ReadableBytes(g.memorySize * Megabyte)),
                     E::Fixed("Max Tex Size", static_cast<std::int64_t>(g.maxTextureSize))}});
    // Names the variant's integer alternative explicitly for the int counts below.
    const auto n = [](int v) { return static_cast<std::int64_t>(v); };
    info.push_back(
        {"Graphics - Features",
         {E::Fixed("UV Starts at top", g.uvStartsAtTop),
          E::Fixed("Shader Level", n(g.shaderLevel)),
          E::Fixed("Multi Threaded", g.multiThreaded),
          E::Fixed("Hidden Service Removal (GPU)", g.hiddenSurfaceRemoval),
          E::Fixed("Uniform Array Indexing (Fragment Shaders)", g.uniformArrayIndexingInFragmentShaders),
          E::Fixed("Shadows", g.shadows),
          E::Fixed("Raw Depth Sampling (Shadows)", g.rawShadowDepthSampling),
          E::Fixed("Motion Vectors", g.motionVectors),
          E::Fixed("3D Textures", g.textures3D),
          E::Fixed("2D Array Textures", g.textures2DArray),
          E::Fixed("3D Render Textures", g.renderTextures3D),
          E::Fixed("Cubemap Array Textures", g.cubemapArrayTextures),
          E::Fixed("Copy Texture Support", Named(g.copyTextureSupport)),
          E::Fixed("Compute Shaders", g.computeShaders),
          E::Fixed("Instancing", g.instancing),
          E::Fixed("Hardware Quad Topology", g.hardwareQuadTopology),
          E::Fixed("32-bit index buffer", g.indexBuffer32Bit),
          E::Fixed("Sparse Textures", g.sparseTextures),
          E::Fixed("Render Target Count", n(g.renderTargetCount)),
          E::Fixed("Separated Render Targets Blend", g.separatedRenderTargetsBlend),
          E::Fixed("Multisampled Textures", n(g.multisampledTextures)),
          E::Fixed("Texture Wrap Mirror Once", n(g.textureWrapMirrorOnce)),
          E::Fixed("Reversed Z Buffer", g.reversedZBuffer)}});
    return info;
}

void SystemInfoProvider::PopulateContent() {
    // The closure captures this and is copied into the category elements along with the rows, so
    // the provider must be alive whenever those rows are refreshed.
    _info = CollectInfo([this] { return Engine::Time::Now() - _sceneLoadedAt; });
    _categories.clear();
    for (std::size_t i = 0; i < _info.size(); ++i) {
        auto category = std::make_shared<SystemInfoCategoryElement>(_info[i].first, _info[i].second);
        AddElement(category);
        _categories.push_back(category);
        // The spacer goes inside the category, after its rows, and the last category gets none.
        if (i + 1 < _info.size()) {
            auto space = std::make_shared<VisualElement>();
            space->SetName("Space");
            category->Add(space);
        }
    }
    _refreshHeaderButton = std::make_shared<Button>();
    _refreshHeaderButton->SetName("SystemInfo-Refresh");
    _refreshHeaderButton->AddToClassList(StyleClasses::headerButton);
    TryAddAdditionalGroup(*_refreshHeaderButton);
    _refreshHeaderButton->clicked.Connect([this] { Refresh(); });
    // OnPanelEnabled does nothing while the button is null. If the state is already enabled by
    // now, the hook is run here so that the new button still reaches the header.
    if (EnableState()) {
        OnPanelEnabled();
    }
}

void SystemInfoProvider::Refresh() {
    for (const auto& category : _categories) {
        category->Refresh();
    }
}

void SystemInfoProvider::OnPanelEnabled() {
    DebugPanel* panel = LinkedDebugPanel();
    // A provider without a panel, or a panel whose header is not built yet, leaves the button out
    // without an error.
    ContentsHeader* header = panel ? panel->GetContentsHeader() : nullptr;
    if (header && _refreshHeaderButton) {
        header->RightContainer().Add(_refreshHeaderButton);
    }
}

void SystemInfoProvider::OnPanelDisabled() {
    if (_refreshHeaderButton) {
        // The member keeps the button alive outside the header, so the next enable adds the same
        // button with its click handler intact.
        _refreshHeaderButton->RemoveFromHierarchy();
    }
}

void SystemInfoProvider::OnEnable() {
    // Level play time counts from here until a scene loads, and from the latest load after that.
    // Enabled at 12 s with a load at 30 s, the row shows 15 at 45 s.
    _sceneLoadedAt = Engine::Time::Now();
    if (auto* rt = Engine::Runtime::TryCurrent()) {
        _sceneLoadedToken = rt->sceneLoaded.Connect(
            [this](Engine::Scene, Engine::SceneLoadMode) { _sceneLoadedAt = Engine::Time::Now(); });
    }
}

void SystemInfoProvider::OnDisable() {
    if (auto* rt = Engine::Runtime::TryCurrent()) {
        // The handler captures this, so it must be disconnected by its token before the provider
        // goes away.
        rt->sceneLoaded.Disconnect(_sceneLoadedToken);
    }
    _sceneLoadedToken = 0;
}

void SystemInfoProvider::OnDestroy() {
    if (_refreshHeaderButton) {
        // The click handler captures this too, and another holder of the shared button could
        // outlive the provider. The base clean-up comes last.
        _refreshHeaderButton->clicked.Clear();
        _refreshHeaderButton->RemoveFromHierarchy();
    }
    ContentProvider::OnDestroy();
}

} // namespace Tavrin::Core::Runtime::Debugging

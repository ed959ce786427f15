#pragma once

#include <cstdint>
#include <string>

namespace Engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class SystemLanguage {
    Unknown,
    English,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
    Japanese,
    Korean,
    Chinese
};
enum class RuntimePlatform { Linux, Windows, Mac, Android, IOS, Web };
enum class InstallMode { Unknown, Store, Developer, AdHoc, Enterprise, Editor };
enum class SandboxType { Unknown, Open, Sandboxed, Broken };
enum class FullScreenMode { Exclusive, Borderless, Maximized, Windowed };
enum class CopyTextureSupport { None, Basic, Volume, AcrossTypes, TextureToTarget, TargetToTexture };

const char* ToString(DeviceType value);
const char* ToString(BatteryStatus value);
const char* ToString(SystemLanguage value);
const char* ToString(RuntimePlatform value);
const char* ToString(InstallMode value);
const char* ToString(SandboxType value);
const char* ToString(FullScreenMode value);
const char* ToString(CopyTextureSupport value);

// What the graphics device reports about itself and what it supports.
struct GraphicsFacts {
    std::string deviceName = "Headless Renderer";
    std::string deviceVendor = "None";
    std::string deviceVersion = "Headless 1.0";
    /// Megabytes.
    int memorySize = 0;
    int maxTextureSize = 16384;
    bool uvStartsAtTop = false;
    int shaderLevel = 50;
    bool multiThreaded = false;
    bool hiddenSurfaceRemoval = false;
    bool uniformArrayIndexingInFragmentShaders = true;
    bool shadows = true;
    bool rawShadowDepthSampling = true;
    bool motionVectors = true;
    bool textures3D = true;
    bool textures2DArray = true;
    bool renderTextures3D = true;
    bool cubemapArrayTextures = true;
    CopyTextureSupport copyTextureSupport = CopyTextureSupport::Basic;
    bool computeShaders = true;
    bool instancing = true;
    bool hardwareQuadTopology = false;
    bool indexBuffer32Bit = true;
    bool sparseTextures = false;
    int renderTargetCount = 8;
    bool separatedRenderTargetsBlend = true;
    /// Sample counts above one the device can render into, 0 when none.
    int multisampledTextures = 1;
    /// 0 none, 1 emulated, 2 native.
    int textureWrapMirrorOnce = 2;
    bool reversedZBuffer = true;

    friend bool operator==(const GraphicsFacts&, const GraphicsFacts&) = default;
};

// Facts about the device, the engine build and the installation. Headless they are defaults a test
// or the program may replace.
struct DeviceFacts {
    std::string operatingSystem = "Linux";
    std::string deviceName = "headless";
    DeviceType deviceType = DeviceType::Desktop;
    std::string deviceModel = "Headless";
    std::string processorType = "Generic CPU";
    int processorCount = 1;
    /// Megabytes.
    int systemMemorySize = 0;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    /// 0 to 1, -1 when unknown.
    float batteryLevel = -1;
    std::string engineVersion = "1.0";
    SystemLanguage systemLanguage = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Linux;
    InstallMode installMode = InstallMode::Developer;
    SandboxType sandbox = SandboxType::Open;
    bool fullScreen = true;
    FullScreenMode fullScreenMode = FullScreenMode::Borderless;
    std::string qualityLevelName = "Default";
    int qualityLevel = 0;
    bool supportsLocation = false;
    bool supportsAccelerometer = false;
    bool supportsGyroscope = false;
    bool supportsVibration = false;
    bool supportsAudio = true;
    GraphicsFacts graphics;

    // The defaults with what the machine running the program tells of itself: its processor count
    // and memory size.
    static DeviceFacts Host();

    friend bool operator==(const DeviceFacts&, const DeviceFacts&) = default;
};

} // namespace Engine

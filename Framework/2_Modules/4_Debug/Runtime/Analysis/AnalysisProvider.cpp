/*
 * Builds the tab's labels and buttons and runs the routines that fill them. UpdateFps waits, then
 * Sample turns the frames and real time since the last baseline into a rate, which goes into four
 * observable properties that the floating widgets follow and the tab's labels copy. Two further
 * routines read memory, started when the panel is shown and stopped when it is hidden. Scene
 * changes, clearing and enabling restart the counting through StartCounting, which takes a new
 * baseline but leaves the collected rates alone; ClearFps alone throws those away.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/AnalysisProvider.h"

#include <fmt/format.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/MemoryStats.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Document/StyleSheet.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/ExtendedFPSWidget.h"
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/MinimalisticFPSWidget.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

void AnalysisProvider::Reflect(Engine::TypeBuilder<AnalysisProvider>& type) {
    type.Name("Tavrin.Core.Runtime.Debugging.AnalysisProvider")
        .Module("Tavrin.Core.Runtime")
        .Base<ContentProvider>()
        .Field("_widgetsStyle", &AnalysisProvider::_widgetsStyle)
        .Field("_fpsFrequency", &AnalysisProvider::_fpsFrequency)
        .Field("_cacheFpsCount", &AnalysisProvider::_cacheFpsCount)
        .Field("_memoryFrequency", &AnalysisProvider::_memoryFrequency)
        .Field("_monoMemoryFrequency", &AnalysisProvider::_monoMemoryFrequency);
}
ENGINE_REFLECT_MEMBER(AnalysisProvider);

namespace {
constexpr std::int64_t Megabyte = 1024 * 1024;
} // namespace

AnalysisProvider::AnalysisProvider() = default;
AnalysisProvider::~AnalysisProvider() = default;

// Divides as doubles: 5 frames over 2 seconds are 2.5 and give 2, while 7 frames are 3.5 and give
// 4. The time must be above zero, which Sample checks first.
int AnalysisProvider::FrameRate(std::int64_t frames, double realSeconds) {
    return NumberConversions::SaturatingToInt(
        NumberConversions::RoundHalfEven(static_cast<double>(frames) / realSeconds));
}

void AnalysisProvider::SetFrequencies(float fps, int cacheFpsCount, float memory, float monoMemory) {
    _fpsFrequency = fps;
    _cacheFpsCount = cacheFpsCount;
    _memoryFrequency = memory;
    _monoMemoryFrequency = monoMemory;
}

// The keys are not quite the label texts: "Reserved" is the total memory label, and the "Mono"
// prefix tells the managed pair from the other one. The result is null for an unknown key, and for
// a known one until PopulateContent has made the labels.
Label* AnalysisProvider::FindLabel(const std::string& which) const {
    if (which == "FPS") {
        return _fpsLabel.get();
    }
    if (which == "Min") {
        return _minLabel.get();
    }
    if (which == "Max") {
        return _maxLabel.get();
    }
    if (which == "AVG") {
        return _avgLabel.get();
    }
    if (which == "Reserved") {
        return _totalMemory.get();
    }
    if (which == "Using") {
        return _usingMemory.get();
    }
    if (which == "MonoTotal") {
        return _totalMonoMemory.get();
    }
    if (which == "MonoUsing") {
        return _usingMonoMemory.get();
    }
    return nullptr;
}

bool AnalysisProvider::PanelShown() const {
    const DebugPanel* panel = LinkedDebugPanel();
    return panel && panel->IsEnabledPanel();
}

void AnalysisProvider::PopulateContent() {
    // -1 means that there is no rate yet, and the widgets test for it. INT_MAX and 0 are starting
    // points that the first compared rate replaces as minimum and maximum.
    _currentFPS.SetValueWithoutNotify(-1);
    _minFPS.SetValueWithoutNotify(INT_MAX);
    _maxFPS.SetValueWithoutNotify(0);
    _averageFPS.SetValueWithoutNotify(0);

    BeginGroup(GroupOptions::Vertical, "FPS", true);
    _fpsLabel = AddLabel("FPS: ---");
    BeginGroup(GroupOptions::Horizontal | GroupOptions::Borderless);
    _minLabel = AddLabel("Min: ---");
    AddFlexGrowSpace(0.1f);
    _maxLabel = AddLabel("Max: ---");
    AddFlexGrowSpace(0.1f);
    _avgLabel = AddLabel("AVG: ---");
    EndGroup();
    AddDropdown(
        "Widget: ",
        [] {
            // The index is cast straight to FpsWidgetType, so these names must stay in the order
            // of the enum's values.
            return std::vector<std::string>{"Disable", "Minimalistic", "Extended"};
        },
        [this](int index) { ChangeWidget(static_cast<FpsWidgetType>(index)); }, 0);
    AddButton("Clear FPS", [this] { ClearFps(); });
    EndGroup();

    BeginGroup(GroupOptions::Vertical, "Mono Memory", true);
    _usingMonoMemory = AddLabel("Using: ---");
    _totalMonoMemory = AddLabel("Total: ---");
    AddButton("GC Collect", [this] { GcCollect(); });
    EndGroup();

    BeginGroup(GroupOptions::Vertical, "Memory", true);
    _usingMemory = AddLabel("Using: ---");
    _totalMemory = AddLabel("Reserved: ---");
    AddButton("Clean", [this] { Clean(); });
    EndGroup();

    // Decided once here; ReadMonoMemory picks its source for the total by it.
    _isSupportedMonoMemeory = Engine::MemoryStats::ManagedUsedSize() > 0;
    // From now on OnEnable may restart the routines; before this there are no labels to fill.
    _contentBuilt = true;
    if (!Engine::Platform::IsPlaying()) {
        return;
    }
    StartCounting();
    if (DebugPanel* panel = LinkedDebugPanel()) {
        panel->onEnableStateChanged().Subscribe(this, [this](bool shown) { OnPanelShown(shown); });
    }
    // The subscription tells of later changes, so a panel that is already shown needs its readings
    // started here.
    if (PanelShown()) {
        StartMemoryReadings();
    }
}

void AnalysisProvider::OnEnable() {
    if (auto* rt = Engine::Runtime::TryCurrent()) {
        _sceneLoadedToken =
            rt->sceneLoaded.Connect([this](Engine::Scene, Engine::SceneLoadMode) { OnSceneChanged(); });
        _sceneUnloadedToken = rt->sceneUnloaded.Connect([this](Engine::Scene) { OnSceneChanged(); });
    }
    // Routines end with the component: counting comes back with it.
    Engine::Runtime* rt = Engine::Runtime::TryCurrent();
    // The running check keeps a counting routine that is still alive from being restarted and
    // losing its baseline.
    if (_contentBuilt && Engine::Platform::IsPlaying() && rt && !rt->IsRoutineRunning(_updateFpsCoroutine)) {
        StartCounting();
        if (PanelShown()) {
            StartMemoryReadings();
        }
    }
}

void AnalysisProvider::OnDisable() {
    if (auto* rt = Engine::Runtime::TryCurrent()) {
        rt->sceneLoaded.Disconnect(_sceneLoadedToken);
        rt->sceneUnloaded.Disconnect(_sceneUnloadedToken);
    }
    _sceneLoadedToken = _sceneUnloadedToken = 0;
    // The end-of-frame callback that clears this flag may end with the component. Left set, the
    // flag would make OnSceneChanged ignore every later scene change.
    _reloadingFpsOnThisFrame = false;
}

void AnalysisProvider::OnDestroy() {
    if (DebugPanel* panel = LinkedDebugPanel()) {
        panel->onEnableStateChanged().Unsubscribe(this);
    }
    // The widget refers to properties that are members of this object, so it leaves the hierarchy
    // before they go.
    if (_fpsWidget) {
        _fpsWidget->RemoveFromHierarchy();
        _fpsWidget.reset();
    }
    ContentProvider::OnDestroy();
}

void AnalysisProvider::StartCounting() {
    // Stopping first keeps it to one counting routine, and an inactive component is left with
    // none.
    StopCounting();
    if (!IsActiveAndEnabled()) {
        return;
    }
    _updateFpsCoroutine = StartRoutine(UpdateFps());
}

void AnalysisProvider::StopCounting() {
    if (!_updateFpsCoroutine.IsNone()) {
        StopRoutine(_updateFpsCoroutine);
        _updateFpsCoroutine = {};
    }
}

// Waits by game time but measures by real time, so a changed time scale alters how often a sample
// comes, not the rate it gives.
Engine::Routine AnalysisProvider::UpdateFps() {
    _firstSample = true;
    _lastFrameCount = Engine::Time::Frame();
    _lastTime = Engine::Time::RealSinceStartup();
    for (;;) {
        co_await Engine::Wait::Seconds(_fpsFrequency);
        Sample();
        // The baseline is read again after Sample, so the time spent there on properties and
        // labels stays out of the next interval.
        _lastFrameCount = Engine::Time::Frame();
        _lastTime = Engine::Time::RealSinceStartup();
    }
}

void AnalysisProvider::Sample() {
    const double real = Engine::Time::RealSinceStartup() - _lastTime;
    // No real time passed (a stalled clock): there is no rate to give.
    if (!(real > 0)) {
        return;
    }
    const int rate = FrameRate(Engine::Time::Frame() - _lastFrameCount, real);
    _currentFPS.SetValue(rate);
    // The first sample after a start sets the current rate only; minimum, maximum and average
    // begin with the second, which keeps a start-up hitch out of them.
    if (_firstSample) {
        _firstSample = false;
    } else {
        _minFPS.SetValue(std::min(_minFPS.Value(), rate));
        _maxFPS.SetValue(std::max(_maxFPS.Value(), rate));
        // A full window drops its oldest rate before taking the new one, and the sum is adjusted
        // instead of being added up again. With a count of 3 and 60, 50, 40 cached (sum 150), a
        // rate of 70 pushes out the 60: the sum is 160 and the average 53, as the division drops
        // the fraction. With a count of 0 or less the window still holds the latest rate, so the
        // divisor is not zero.
        if (!_cachedFPS.empty() && static_cast<int>(_cachedFPS.size()) >= _cacheFpsCount) {
            _averageFpsSum -= _cachedFPS.front();
            _cachedFPS.pop_front();
        }
        _cachedFPS.push_back(rate);
        _averageFpsSum += rate;
        _averageFPS.SetValue(_cachedFPS.empty() ? 0 : _averageFpsSum / static_cast<int>(_cachedFPS.size()));
    }
    if (PanelShown()) {
        UpdateFpsCountingLabels();
    }
}

void AnalysisProvider::UpdateFpsCountingLabels() {
    if (!_fpsLabel) {
        return;
    }
    // An empty cache stands for "nothing measured", so all four labels show dashes until the
    // second sample after a clear, and INT_MAX never appears as a minimum.
    auto text = [this](const char* title, int value) {
        return _cachedFPS.empty() ? fmt::format("{0}: ---", title) : fmt::format("{0}: {1}", title, value);
    };
    _fpsLabel->SetText(text("FPS", _currentFPS.Value()));
    _minLabel->SetText(text("Min", _minFPS.Value()));
    _maxLabel->SetText(text("Max", _maxFPS.Value()));
    _avgLabel->SetText(text("AVG", _averageFPS.Value()));
}

// The cache must be empty before the labels are updated, since that is what turns them back to
// dashes. Restarting also makes the next sample a first one again.
void AnalysisProvider::ClearFps() {
    StopCounting();
    _currentFPS.SetValue(-1);
    _minFPS.SetValue(INT_MAX);
    _maxFPS.SetValue(0);
    _cachedFPS.clear();
    _averageFpsSum = 0;
    _averageFPS.SetValue(0);
    UpdateFpsCountingLabels();
    StartCounting();
}

void AnalysisProvider::OnSceneChanged() {
    // Several scenes may load or unload in one frame; the flag lets the first event do the work
    // and drops the rest until the frame ends.
    if (_reloadingFpsOnThisFrame || !IsActiveAndEnabled()) {
        return;
    }
    // A change in a later frame, while a restart is still pending, cancels that restart and begins
    // the two-frame wait again.
    CoroutineExt::StopCoroutine(this, _waitReloadingFpsCountingCoroutine);
    _reloadingFpsOnThisFrame = true;
    CoroutineExt::WaitEndOfFrame(this, [this] { _reloadingFpsOnThisFrame = false; });
    StopCounting();
    // The frames spent loading are not counted.
    _waitReloadingFpsCountingCoroutine = CoroutineExt::WaitForFrames(this, 2, [this] {
        _waitReloadingFpsCountingCoroutine = {};
        StartCounting();
    });
}

void AnalysisProvider::OnPanelShown(bool shown) {
    if (shown) {
        // Sample skips the labels while the panel is hidden, so they are brought up to date at
        // once instead of at the next sample.
        UpdateFpsCountingLabels();
        StartMemoryReadings();
    } else {
        StopMemoryReadings();
    }
}

// Both routines are stopped before they are started, so repeated calls do not leave two readers of
// one kind.
void AnalysisProvider::StartMemoryReadings() {
    StopMemoryReadings();
    if (!IsActiveAndEnabled()) {
        return;
    }
    _memoryCountingCoroutine = StartRoutine(MemoryCounting());
    _monoMemoryCountingCoroutine = StartRoutine(MonoMemoryCounting());
}

void AnalysisProvider::StopMemoryReadings() {
    CoroutineExt::StopCoroutine(this, _memoryCountingCoroutine);
    CoroutineExt::StopCoroutine(this, _monoMemoryCountingCoroutine);
}

Engine::Routine AnalysisProvider::MemoryCounting() {
    // The first reading comes at the end of the current frame, later ones after the set interval.
    co_await Engine::Wait::EndOfFrame();
    for (;;) {
        ReadMemory();
        co_await Engine::Wait::Seconds(_memoryFrequency);
    }
}

Engine::Routine AnalysisProvider::MonoMemoryCounting() {
    co_await Engine::Wait::EndOfFrame();
    for (;;) {
        ReadMonoMemory();
        co_await Engine::Wait::Seconds(_monoMemoryFrequency);
    }
}

void AnalysisProvider::ReadMemory() {
    _totalMemoryValue = Engine::MemoryStats::TotalReservedMemory();
    _usingMemoryValue = Engine::MemoryStats::TotalAllocatedMemory();
    // PopulateContent makes both labels together, so testing one covers the other. Whole megabytes
    // are shown: 3670016 bytes are 3.5 and read as 3MB.
    if (PanelShown() && _totalMemory) {
        _totalMemory->SetText(fmt::format("Reserved: {0}MB", _totalMemoryValue / Megabyte));
        _usingMemory->SetText(fmt::format("Using: {0}MB", _usingMemoryValue / Megabyte));
    }
}

void AnalysisProvider::ReadMonoMemory() {
    _totalMonoMemoryValue = _isSupportedMonoMemeory ? Engine::MemoryStats::ManagedHeapSize()
                                                    : Engine::MemoryStats::CollectorTotalMemory();
    _usingMonoMemoryValue = Engine::MemoryStats::ManagedUsedSize();
    if (PanelShown() && _totalMonoMemory) {
        _totalMonoMemory->SetText(fmt::format("Total: {0}MB", _totalMonoMemoryValue / Megabyte));
        // Below one megabyte, including a reading of 0, the label keeps the text it had, at first
        // the dashes.
        if (_usingMonoMemoryValue >= Megabyte) {
            _usingMonoMemory->SetText(fmt::format("Using: {0}MB", _usingMonoMemoryValue / Megabyte));
        }
    }
}

void AnalysisProvider::GcCollect() {
    Engine::MemoryStats::Collect();
    // A fresh routine reads at the end of this frame, so the effect shows without waiting out the
    // interval.
    CoroutineExt::StopCoroutine(this, _monoMemoryCountingCoroutine);
    if (IsActiveAndEnabled()) {
        _monoMemoryCountingCoroutine = StartRoutine(MonoMemoryCounting());
    }
}

void AnalysisProvider::Clean() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    CoroutineExt::StopCoroutine(this, _cleanCoroutine);
    _cleanCoroutine = StartRoutine(CleanRoutine());
}

// Collects on both sides of the asset unload, which it waits for, and then restarts the memory
// routine so that new figures follow at the end of the frame.
Engine::Routine AnalysisProvider::CleanRoutine() {
    Engine::MemoryStats::Collect();
    co_await Engine::MemoryStats::UnloadUnusedAssets();
    Engine::MemoryStats::Collect();
    CoroutineExt::StopCoroutine(this, _memoryCountingCoroutine);
    _memoryCountingCoroutine = StartRoutine(MemoryCounting());
}

void AnalysisProvider::ChangeWidget(FpsWidgetType type) {
    // The old widget goes first in every case, so choosing Disable, which ends in the default
    // branch, simply leaves none.
    if (_fpsWidget) {
        _fpsWidget->RemoveFromHierarchy();
        _fpsWidget.reset();
    }
    switch (type) {
    case FpsWidgetType::Minimalistic:
        _fpsWidget = std::make_shared<MinimalisticFPSWidget>(_currentFPS);
        break;
    case FpsWidgetType::Extended:
        _fpsWidget = std::make_shared<ExtendedFPSWidget>(_currentFPS, _minFPS, _maxFPS, _averageFPS);
        break;
    default:
        return;
    }
    if (_widgetsStyle) {
        _fpsWidget->AddStyleSheet(_widgetsStyle);
    }
    DebugPanel* panel = LinkedDebugPanel();
    // Without a linked panel or a widget layer the new widget is still kept and FpsWidget returns
    // it, but it is in no document and does not follow the rates.
    if (VisualElement* layer = panel ? panel->WidgetsContent() : nullptr) {
        layer->Add(_fpsWidget);
    }
}

} // namespace Tavrin::Core::Runtime::Debugging

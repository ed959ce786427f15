/*
 * Declares the tab and the state its routines share. The four rate properties are the link to the
 * outside: Sample and ClearFps write them, and the getters, labels and widgets read them. Routine
 * handles are kept so that a restart can stop the earlier run, and the labels stay null until
 * PopulateContent has run.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "Engine/Core/Routine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/LocalProperty.h"
#include "Framework/2_Modules/4_Debug/Runtime/Analysis/FpsWidgetType.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"

namespace Tavrin::Core::Runtime::Debugging {

namespace Widgets {
class WidgetElement;
}

// The "Analysis" tab: frame rate (current, minimum, maximum, rolling average) sampled on game-time
// waits, optional floating frame-rate widgets, and memory figures read while the panel is shown.
class AnalysisProvider : public ContentProvider {
public:
    static void Reflect(Engine::TypeBuilder<AnalysisProvider>& type);

    AnalysisProvider();
    ~AnalysisProvider() override;

    int GetTabPriority() const override { return 300; }
    std::string GetTabName() const override { return "Analysis"; }

    // Reads -1 until the first sample after a start from clear, so callers should test for a
    // negative value.
    int CurrentFPS() const { return _currentFPS.Value(); }
    // Stays at INT_MAX until a second sample has been taken.
    int MinFPS() const { return _minFPS.Value(); }
    int MaxFPS() const { return _maxFPS.Value(); }
    int AverageFPS() const { return _averageFPS.Value(); }
    std::size_t CachedSampleCount() const { return _cachedFPS.size(); }
    Widgets::WidgetElement* FpsWidget() const { return _fpsWidget.get(); }
    Engine::Document::Label* FindLabel(const std::string& which) const;

    // The intervals are in seconds. A running routine reads its interval anew at each wait, so a
    // change counts from the next wait on.
    void SetFrequencies(float fps, int cacheFpsCount, float memory, float monoMemory);
    void SetWidgetsStyle(Engine::Document::StyleSheet* sheet) { _widgetsStyle = sheet; }

    void ChangeWidget(FpsWidgetType type);
    void ClearFps();
    void GcCollect();
    void Clean();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Frames over real seconds, to the nearest integer with halves to even.
    static int FrameRate(std::int64_t frames, double realSeconds);

protected:
    void PopulateContent() override;

private:
    Engine::Routine UpdateFps();
    Engine::Routine MemoryCounting();
    Engine::Routine MonoMemoryCounting();
    Engine::Routine CleanRoutine();
    void Sample();
    void StartCounting();
    void StopCounting();
    void OnSceneChanged();
    void OnPanelShown(bool shown);
    void StartMemoryReadings();
    void StopMemoryReadings();
    void ReadMemory();
    void ReadMonoMemory();
    void UpdateFpsCountingLabels();
    bool PanelShown() const;

    Engine::Document::StyleSheet* _widgetsStyle = nullptr;
    float _fpsFrequency = 0.5f;
    // How many rates the rolling average covers; at the default 0.5 second interval, 30 rates span
    // about 15 seconds of game time.
    int _cacheFpsCount = 30;
    float _memoryFrequency = 1;
    float _monoMemoryFrequency = 1;

    MVVM::Runtime::LocalProperty<int> _currentFPS{-1}, _minFPS{INT_MAX}, _maxFPS{0}, _averageFPS{0};
    // Frame number and real time at which the interval now being measured began.
    std::int64_t _lastFrameCount = 0;
    double _lastTime = 0;
    std::list<int> _cachedFPS;
    // Equals the sum of _cachedFPS; whatever changes the list must change this too.
    int _averageFpsSum = 0;
    bool _firstSample = true;
    std::shared_ptr<Engine::Document::Label> _fpsLabel, _minLabel, _maxLabel, _avgLabel;
    Engine::RoutineHandle _updateFpsCoroutine, _waitReloadingFpsCountingCoroutine;
    // Set from the first scene change in a frame until that frame ends.
    bool _reloadingFpsOnThisFrame = false;
    bool _contentBuilt = false;
    // Holds references to the rate properties above, so it must not be used after this object is
    // gone.
    std::shared_ptr<Widgets::WidgetElement> _fpsWidget;

    std::shared_ptr<Engine::Document::Label> _totalMemory, _usingMemory, _totalMonoMemory, _usingMonoMemory;
    std::int64_t _totalMemoryValue = 0, _usingMemoryValue = 0, _totalMonoMemoryValue = 0,
                 _usingMonoMemoryValue = 0;
    Engine::RoutineHandle _memoryCountingCoroutine, _monoMemoryCountingCoroutine, _cleanCoroutine;
    // True when the managed used size was above zero while the content was being built.
    bool _isSupportedMonoMemeory = false;
    std::uint64_t _sceneLoadedToken = 0, _sceneUnloadedToken = 0;
};

} // namespace Tavrin::Core::Runtime::Debugging

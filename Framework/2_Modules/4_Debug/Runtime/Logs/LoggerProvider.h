/*
 * Declares the debug panel tab that shows the engine log. Counts and filter flags are observable
 * properties, so widgets such as LogsTypeCounter follow them without polling. The stored messages
 * are shared pointers, and LogsViewerElement keeps a deque of its own with the same pointer type,
 * so what is stored here and what is listed there can differ. DebugPanel creates the provider's
 * tab and group first and calls PopulateContent afterwards.
 */
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Framework/2_Modules/0_MVVM/Runtime/LocalProperty.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/ConsoleMessage.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/NotifierAnimationData.h"

namespace Tavrin::Core::Runtime::Debugging {

class LogNotifierWidget;
class LogsTypeCounter;
class LogTypeFilterButton;
class LogsViewerElement;

// The "Logs" tab: collects every message of the engine's log while enabled, keeps the newest up
// to a cap, counts them by kind, lists them with per-kind filters and details, and flashes the
// notifier widget on error-like messages even while the panel is hidden.
class LoggerProvider : public ContentProvider {
public:
    static void Reflect(Engine::TypeBuilder<LoggerProvider>& type);

    LoggerProvider();
    ~LoggerProvider() override;

    // The panel sorts tabs by ascending priority, so this one follows any provider that returns
    // less than 200; equal values keep the order in which the panel found them.
    int GetTabPriority() const override { return 200; }
    std::string GetTabName() const override { return "Logs"; }

    MVVM::Runtime::LocalProperty<int> ErrorCount, WarningCount, InfoCount;
    MVVM::Runtime::LocalProperty<bool> ErrorFilterEnabled, WarningFilterEnabled, InfoFilterEnabled;
    MulticastEvent<>& onLogUpdate() { return _onLogUpdate; }

    void Clear();

    int MaxLogsCount() const { return _maxLogsCount; }
    // Stores the cap and nothing more: lowering it does not shorten the list within this call.
    void SetMaxLogsCount(int count) { _maxLogsCount = count; }
    // A reference to the live list, not a snapshot; copy it before doing anything that may add or
    // clear messages.
    const std::list<std::shared_ptr<ConsoleMessage>>& AllConsoleMessages() const {
        return _allConsoleMessages;
    }
    LogsViewerElement* LogsViewer() const { return _logsViewer.get(); }
    LogNotifierWidget* NotifierWidget() const { return _logNotifierWidget.get(); }
    Engine::Document::Button* ClearHeaderButton() const { return _clearHeaderButton.get(); }
    const NotifierAnimationData& ErrorNotifyAnimationData() const { return _errorNotifyAnimationData; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    std::shared_ptr<GroupElement> CreteMainGroupElement() override;
    void CreatingTabElement(TabElement& tab) override;
    void PopulateContent() override;
    void OnPanelEnabled() override;
    void OnPanelDisabled() override;

private:
    void HandleLog(const Engine::LogMessage& entry);
    MVVM::Runtime::LocalProperty<int>* CounterFor(Engine::LogType type);
    MVVM::Runtime::LocalProperty<bool>* FilterFor(Engine::LogType type);
    void RebuildViewer();
    void SubscribeFilters(bool subscribe);

    int _maxLogsCount = 1500;
    std::list<std::shared_ptr<ConsoleMessage>> _allConsoleMessages;
    MulticastEvent<> _onLogUpdate;
    std::shared_ptr<LogsViewerElement> _logsViewer;
    std::shared_ptr<LogNotifierWidget> _logNotifierWidget;
    std::shared_ptr<Engine::Document::Button> _clearHeaderButton;
    std::vector<std::shared_ptr<Engine::Document::VisualElement>> _headerLogFilterElements;
    // Each counter holds raw pointers to its count and its enable state, so it must be detached
    // before either is destroyed, since someone else may keep the element alive longer.
    std::vector<std::shared_ptr<LogsTypeCounter>> _tabCounters;
    NotifierAnimationData _errorNotifyAnimationData;
    std::uint64_t _logToken = 0;
    bool _filtersSubscribed = false;
};

} // namespace Tavrin::Core::Runtime::Debugging

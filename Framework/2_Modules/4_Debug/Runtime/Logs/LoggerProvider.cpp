/*
 * Collects log messages and feeds the log tab. HandleLog counts each message, stores it up to a
 * limit, passes it to the viewer if its kind's filter is on, and flashes the notifier for errors.
 * The stored list is the full record and the viewer shows a filtered part of it, which
 * RebuildViewer can make anew at any time. Listening for messages follows OnEnable and OnDisable,
 * while the header buttons and filter subscriptions follow OnPanelEnabled and OnPanelDisabled, so
 * messages are collected while the panel is closed too.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LoggerProvider.h"

#include "Engine/Core/MainThreadLog.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/ContentsHeader.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/TabElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogNotifierWidget.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogTypeFilterButton.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogsTypeCounter.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogsViewerElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

void LoggerProvider::Reflect(Engine::TypeBuilder<LoggerProvider>& type) {
    type.Name("Tavrin.Core.Runtime.Debugging.LoggerProvider")
        .Module("Tavrin.Core.Runtime")
        .Base<ContentProvider>()
        .Field("_maxLogsCount", &LoggerProvider::_maxLogsCount);
}
ENGINE_REFLECT_MEMBER(LoggerProvider);

namespace {
// These are the three kinds that share ErrorCount and the error filter.
bool IsErrorLike(Engine::LogType type) {
    return type == Engine::LogType::Error || type == Engine::LogType::Assert ||
           type == Engine::LogType::Exception;
}
} // namespace

LoggerProvider::LoggerProvider()
    : ErrorFilterEnabled(true), WarningFilterEnabled(true), InfoFilterEnabled(true) {
    // Two pulses of half-transparent red within a second.
    _errorNotifyAnimationData = {Engine::Color(1, 0, 0, 0), Engine::Color(1, 0, 0, 0.5f), 1.0f,
                                 Engine::AnimationCurve({{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}})};
}

LoggerProvider::~LoggerProvider() {
    // The listener captures this, so it must not outlive the provider. Zero means that no listener
    // is registered.
    if (_logToken != 0) {
        Engine::MainThreadLog::RemoveListener(_logToken);
    }
}

void LoggerProvider::OnEnable() {
    if (_logToken == 0) {
        // The main-thread callback never delivers inside another delivery, so a message logged
        // while this one is handled (by the document layer, say) comes after it.
        _logToken = Engine::MainThreadLog::AddListener([this](const Engine::LogMessage& m) { HandleLog(m); });
    }
}

void LoggerProvider::OnDisable() {
    if (_logToken != 0) {
        Engine::MainThreadLog::RemoveListener(_logToken);
        _logToken = 0;
    }
}

void LoggerProvider::OnDestroy() {
    OnDisable();
    // OnPanelDisabled may not have run before, and the filter callbacks capture this.
    SubscribeFilters(false);
    for (auto& counter : _tabCounters) {
        counter->Detach();
    }
    for (auto& e : _headerLogFilterElements) {
        // The list also holds the separator lines, which have nothing to detach. The buttons keep
        // raw pointers to this provider's filters and state, so they let go of them here.
        if (auto* button = dynamic_cast<LogTypeFilterButton*>(e.get())) {
            button->Detach();
        }
        e->RemoveFromHierarchy();
    }
    if (_clearHeaderButton) {
        // The click handler captures this, and the button may still be held elsewhere.
        _clearHeaderButton->clicked.Clear();
        _clearHeaderButton->RemoveFromHierarchy();
    }
    if (_logNotifierWidget) {
        _logNotifierWidget->RemoveFromHierarchy();
    }
    onEnableStateChanged().Unsubscribe(this);
    ContentProvider::OnDestroy();
}

// A kind outside the engine's five gets null here and from FilterFor: it is not counted, and no
// filter can hide it.
MVVM::Runtime::LocalProperty<int>* LoggerProvider::CounterFor(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Error:
    case Engine::LogType::Assert:
    case Engine::LogType::Exception:
        return &ErrorCount;
    case Engine::LogType::Warning:
        return &WarningCount;
    case Engine::LogType::Log:
        return &InfoCount;
    }
    return nullptr;
}

MVVM::Runtime::LocalProperty<bool>* LoggerProvider::FilterFor(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Error:
    case Engine::LogType::Assert:
    case Engine::LogType::Exception:
        return &ErrorFilterEnabled;
    case Engine::LogType::Warning:
        return &WarningFilterEnabled;
    case Engine::LogType::Log:
        return &InfoFilterEnabled;
    }
    return nullptr;
}

// Keeps each counter equal to the number of stored messages of its kinds: one up for the new
// message, one down for the one it pushes out.
void LoggerProvider::HandleLog(const Engine::LogMessage& entry) {
    if (auto* counter = CounterFor(entry.type)) {
        counter->SetValue(counter->Value() + 1);
    }
    auto message = std::make_shared<ConsoleMessage>(entry.message, entry.stackTrace, entry.type,
                                                    Engine::Platform::LocalNow());
    // With a limit of 3 and three messages stored, the fourth drops the first and the list stays
    // at 3. The check for an empty list means that even a limit of 0 keeps the latest message.
    if (!_allConsoleMessages.empty() && static_cast<int>(_allConsoleMessages.size()) >= _maxLogsCount) {
        std::shared_ptr<ConsoleMessage> dropped = std::move(_allConsoleMessages.front());
        _allConsoleMessages.pop_front();
        if (_logsViewer) {
            // A filter may have kept the dropped message out of the viewer, so it is named by its
            // GUID rather than assumed to be the first row.
            _logsViewer->TryRemoveFirstLog(dropped->GUID.Value());
        }
        if (auto* counter = CounterFor(dropped->LogType)) {
            counter->SetValue(counter->Value() - 1);
        }
    }
    _allConsoleMessages.push_back(message);
    // With the warning filter off, a warning is still counted and stored but not added to the
    // viewer; turning the filter on brings it back through RebuildViewer.
    const auto* filter = FilterFor(entry.type);
    if (_logsViewer && (!filter || filter->Value())) {
        _logsViewer->AddLastMessage(message);
    }
    // The filters are not asked here, so an error flashes even when its kind is hidden.
    if (IsErrorLike(entry.type) && _logNotifierWidget) {
        _logNotifierWidget->Notify(this, _errorNotifyAnimationData);
    }
    _onLogUpdate.Raise();
}

// Empties the record, the viewer and the counters together, so that they agree again before
// _onLogUpdate is raised.
void LoggerProvider::Clear() {
    _allConsoleMessages.clear();
    if (_logsViewer) {
        _logsViewer->ClearAllLogs();
    }
    InfoCount.SetValue(0);
    WarningCount.SetValue(0);
    ErrorCount.SetValue(0);
    _onLogUpdate.Raise();
}

std::shared_ptr<GroupElement> LoggerProvider::CreteMainGroupElement() {
    auto group = std::make_shared<GroupElement>(GroupOptions::Vertical | GroupOptions::Borderless);
    group->GroupContentContainer()->AddToClassList(StyleClasses::fullFlex);
    // Headless the sheets give no size: the content fills the tab so the list has room.
    group->GroupContentContainer()->Style().SetFlexGrow(1);
    return group;
}

void LoggerProvider::CreatingTabElement(TabElement& tab) {
    DebugPanel* panel = LinkedDebugPanel();
    if (!panel) {
        return;
    }
    auto counters = std::make_shared<VisualElement>("LogsCountersContent");
    counters->Style().SetDirection(FlexDirection::Row);
    TryAddAdditionalGroup(*counters);
    // These counters are given the panel as the state to listen by, while the header's filter
    // buttons are given this provider.
    _tabCounters = {std::make_shared<LogsTypeCounter>(StyleClasses::infoLogType, InfoCount, *panel),
                    std::make_shared<LogsTypeCounter>(StyleClasses::warningLogType, WarningCount, *panel),
                    std::make_shared<LogsTypeCounter>(StyleClasses::errorLogType, ErrorCount, *panel)};
    for (auto& counter : _tabCounters) {
        counters->Add(counter);
    }
    tab.Add(counters);
}

void LoggerProvider::PopulateContent() {
    DebugPanel* panel = LinkedDebugPanel();
    _logNotifierWidget = std::make_shared<LogNotifierWidget>();
    // Without a panel or a widget layer the notifier still exists but stands in no tree.
    if (VisualElement* layer = panel ? panel->WidgetsContent() : nullptr) {
        layer->Add(_logNotifierWidget);
    }
    _logsViewer = std::make_shared<LogsViewerElement>();
    MainGroupElement()->AddContent(_logsViewer);
    // The callback uses _logsViewer unchecked, so the viewer is created first.
    onEnableStateChanged().Subscribe(this, [this](bool state) { _logsViewer->SetUpdatingVisual(state); });
    // The subscription tells only of later changes, so the viewer gets the present state now.
    _logsViewer->SetUpdatingVisual(EnableState());
}

// Makes the viewer's list from the stored messages in their order, leaving out the kinds whose
// filter is off.
void LoggerProvider::RebuildViewer() {
    if (!_logsViewer) {
        return;
    }
    std::vector<std::shared_ptr<ConsoleMessage>> shown;
    for (const auto& m : _allConsoleMessages) {
        const auto* filter = FilterFor(m->LogType);
        if (!filter || filter->Value()) {
            shown.push_back(m);
        }
    }
    _logsViewer->Refresh(shown);
}

void LoggerProvider::SubscribeFilters(bool subscribe) {
    // Makes repeated calls harmless: two in a row with true subscribe once.
    if (subscribe == _filtersSubscribed) {
        return;
    }
    _filtersSubscribed = subscribe;
    for (auto* filter : {&InfoFilterEnabled, &WarningFilterEnabled, &ErrorFilterEnabled}) {
        if (subscribe) {
            filter->VoidValueChanged().Subscribe(this, [this] { RebuildViewer(); });
        } else {
            filter->VoidValueChanged().Unsubscribe(this);
        }
    }
}

// Builds the header's elements on the first call and reuses them later, since OnPanelDisabled only
// takes them out of the header.
void LoggerProvider::OnPanelEnabled() {
    DebugPanel* panel = LinkedDebugPanel();
    ContentsHeader* header = panel ? panel->GetContentsHeader() : nullptr;
    if (!_clearHeaderButton) {
        _clearHeaderButton = std::make_shared<Button>();
        _clearHeaderButton->SetName("LogsHeader-Clear");
        _clearHeaderButton->AddToClassList(StyleClasses::headerButton);
        TryAddAdditionalGroup(*_clearHeaderButton);
        // Connected only when the button is created; connecting at each opening would run Clear
        // several times per click.
        _clearHeaderButton->clicked.Connect([this] { Clear(); });
    }
    if (_headerLogFilterElements.empty()) {
        auto separator = [] {
            auto line = std::make_shared<VisualElement>();
            line->AddToClassList(StyleClasses::verticallSplitLineAlternative);
            return line;
        };
        // The order here is the order in the header: info, warning and error, with a line between
        // neighbors.
        _headerLogFilterElements = {
            std::make_shared<LogTypeFilterButton>(StyleClasses::infoLogType, InfoFilterEnabled, InfoCount,
                                                  *this),
            separator(),
            std::make_shared<LogTypeFilterButton>(StyleClasses::warningLogType, WarningFilterEnabled,
                                                  WarningCount, *this),
            separator(),
            std::make_shared<LogTypeFilterButton>(StyleClasses::errorLogType, ErrorFilterEnabled, ErrorCount,
                                                  *this)};
    }
    if (header) {
        header->RightContainer().Add(_clearHeaderButton);
        for (auto& e : _headerLogFilterElements) {
            header->RightContainer().Add(e);
        }
    }
    // The filters are not followed while the panel is disabled, so a change made then shows up
    // only through this rebuild.
    RebuildViewer();
    SubscribeFilters(true);
    // By then the tab's layout has usually settled and no geometry change may follow to trigger a
    // request, so scroll at once.
    std::weak_ptr<LogsViewerElement> viewer = _logsViewer;
    CoroutineExt::WaitForFrame(this, [viewer] {
        if (auto v = viewer.lock()) {
            v->ScrollToBottom();
        }
    });
}

void LoggerProvider::OnPanelDisabled() {
    // The filters keep their values; only the rebuild on change stops until the next
    // OnPanelEnabled.
    SubscribeFilters(false);
    for (auto& e : _headerLogFilterElements) {
        // The header belongs to the panel and other providers use it too, so this provider's
        // elements leave it.
        e->RemoveFromHierarchy();
    }
    if (_clearHeaderButton) {
        _clearHeaderButton->RemoveFromHierarchy();
    }
}

} // namespace Tavrin::Core::Runtime::Debugging

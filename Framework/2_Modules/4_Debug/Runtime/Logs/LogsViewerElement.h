#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Document/ListView.h"
#include "Engine/UI/Document/TextElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/ConsoleMessage.h"

namespace Tavrin::Core::Runtime::Debugging {

class LogElement;

// The console's view: a virtualised list of the shown messages, oldest first, and below it the
// details of the selected one with a button that copies them. Rows are refreshed only while
// updating is on and the view is visible.
class LogsViewerElement : public Engine::Document::VisualElement {
public:
    static constexpr float ItemHeight = 90;
    static constexpr Engine::Vector2 CopyButtonSize{160, 60};

    LogsViewerElement();
    ~LogsViewerElement() override;

    void Refresh(const std::vector<std::shared_ptr<ConsoleMessage>>& messages);
    void AddLastMessage(std::shared_ptr<ConsoleMessage> message);
    void TryRemoveFirstLog(const std::string& guid);
    void ClearAllLogs();
    void SetUpdatingVisual(bool updating);
    // On the list's next geometry change: scroll to the last message and refresh the rows.
    void ScrollToBottomRequest();
    // At once, with the layout as it stands; the request above finishes the job when that layout
    // has not caught up.
    void ScrollToBottom();
    const std::shared_ptr<ConsoleMessage>& LastSelectedMessage() const { return _lastSelectedMessage; }

    const std::deque<std::shared_ptr<ConsoleMessage>>& Messages() const { return _messages; }
    Engine::Document::ListView& LogsView() { return *_logsView; }
    Engine::Document::ScrollView& LogDetails() { return *_logDetails; }
    Engine::Document::Label& LogMessageDetails() { return *_logMessageDetailsLabel; }
    Engine::Document::Label& LogStackTraceDetails() { return *_logStacktraceDetailsLabel; }
    Engine::Document::Button& CopyToClipboardButton() { return *_copyClipboardLastButton; }
    bool IsScrolledToBottom() const;

private:
    void BindRow(Engine::Document::VisualElement& row, int index);
    void UnbindRow(Engine::Document::VisualElement& row, int index);
    void Select(LogElement& row);
    void Unselect();
    void CopySelected();
    void RefreshRows();
    bool IsVisible() const;
    bool HasMessage(const std::string& guid) const;

    std::deque<std::shared_ptr<ConsoleMessage>> _messages;
    std::shared_ptr<Engine::Document::ListView> _logsView;
    Engine::Document::ScrollView* _logsViewScroll = nullptr;
    std::shared_ptr<Engine::Document::ScrollView> _logDetails;
    std::shared_ptr<Engine::Document::Label> _logMessageDetailsLabel;
    std::shared_ptr<Engine::Document::Label> _logStacktraceDetailsLabel;
    std::shared_ptr<Engine::Document::Button> _copyClipboardLastButton;
    LogElement* _visibleSelectedLog = nullptr;
    std::shared_ptr<ConsoleMessage> _lastSelectedMessage;
    bool _isCanUpdateVisual = false;
    std::uint64_t _scrollRequest = 0;
};

} // namespace Tavrin::Core::Runtime::Debugging

/*
 * Keeps its own deque of shared messages and turns it into rows on demand: the list asks for the
 * count, makes rows, has BindRow fill them and UnbindRow empty them. Calls that change the deque
 * then ask for a row refresh, which is skipped while updating is off or the view is not visible;
 * SetUpdatingVisual rebuilds the list when updating comes back on. Rows are reused, so the
 * selection is remembered as a message and matched by GUID. Following the newest message waits for
 * a layout change, as the content height lags behind the deque.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogsViewerElement.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Platform/Clipboard.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogElement.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

namespace {
// Assert and Exception share the look of Error, and a type not named here falls back to the info
// class.
const std::string& ClassName(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Error:
    case Engine::LogType::Assert:
    case Engine::LogType::Exception:
        return StyleClasses::errorLogType;
    case Engine::LogType::Warning:
        return StyleClasses::warningLogType;
    default:
        return StyleClasses::infoLogType;
    }
}
} // namespace

LogsViewerElement::LogsViewerElement()
    : _logsView(std::make_shared<ListView>()),
      _logDetails(std::make_shared<ScrollView>(ScrollViewMode::VerticalAndHorizontal)),
      _logMessageDetailsLabel(std::make_shared<Label>()),
      _logStacktraceDetailsLabel(std::make_shared<Label>()),
      _copyClipboardLastButton(std::make_shared<Button>()) {
    SetName("LogsViewerElement");
    Style().SetFlexGrow(1);
    _logsView->SetName("LogsView");
    // The list takes what the details leave, however many rows it holds; the details keep a
    // share of their own.
    _logsView->Style().SetFlexGrow(1);
    _logsView->Style().SetHeight(Length::Pixels(0));
    // Reads the deque's size at the time of the call, so the list learns of added or removed
    // messages when it is refreshed, not when the deque changes.
    _logsView->SetItemsSource([this] { return static_cast<int>(_messages.size()); });
    _logsView->makeItem = [this] {
        auto row = std::make_shared<LogElement>();
        LogElement* raw = row.get();
        // The handler looks up the row's message at click time, because the same row shows
        // different messages over its life. It captures a raw pointer: a shared one would make the
        // row own itself through its own signal.
        row->clicked.Connect([this, raw] {
            if (raw->Message) {
                Select(*raw);
            }
        });
        return row;
    };
    _logsView->bindItem = [this](VisualElement& row, int index) { BindRow(row, index); };
    _logsView->unbindItem = [this](VisualElement& row, int index) { UnbindRow(row, index); };
    _logsView->SetFixedItemHeight(ItemHeight);
    _logsViewScroll = &_logsView->GetScrollView();

    _logDetails->SetName("LogDetails");
    _logDetails->Style().SetHeight(Length::Percent(30));
    _logDetails->Style().SetFlexShrink(0);
    _logMessageDetailsLabel->SetName("LogMessage");
    _logStacktraceDetailsLabel->SetName("LogStackTrace");
    _logDetails->Add(_logMessageDetailsLabel);
    _logDetails->Add(_logStacktraceDetailsLabel);
    _copyClipboardLastButton->SetName("CopyToClipboard");
    _copyClipboardLastButton->AddToClassList(StyleClasses::button);
    _copyClipboardLastButton->AddToClassList(StyleClasses::overlayButton);
    _copyClipboardLastButton->SetEnabled(false);
    _copyClipboardLastButton->clicked.Connect([this] { CopySelected(); });
    // In the viewport, so it stays put while the details scroll. Headless the sheets give it no
    // size: an overlay of its own size at the viewport's corner.
    _copyClipboardLastButton->Style().SetPosition(Position::Absolute);
    _copyClipboardLastButton->Style().SetWidth(Length::Pixels(CopyButtonSize.x));
    _copyClipboardLastButton->Style().SetHeight(Length::Pixels(CopyButtonSize.y));
    _logDetails->Viewport().HierarchyAdd(_copyClipboardLastButton);

    HierarchyAdd(_logsView);
    HierarchyAdd(_logDetails);
}

LogsViewerElement::~LogsViewerElement() = default;

void LogsViewerElement::BindRow(VisualElement& element, int index) {
    auto& row = static_cast<LogElement&>(element);
    const auto& message = _messages[static_cast<std::size_t>(index)];
    row.Message = message;
    row.TypeIndicator().ClearClassList();
    row.TypeIndicator().AddToClassList(ClassName(message->LogType));
    row.MessageLabel().SetText(message->TimeMessage() + " " + message->MessagePreview());
    const std::string& trace = message->StackTracePreview();
    row.StackTraceLabel().SetText(trace);
    // Set for both cases, since a reused row may still be hidden from an earlier message without a
    // trace.
    row.StackTraceLabel().Style().SetDisplay(trace.empty() ? std::optional(DisplayStyle::None)
                                                           : std::nullopt);
    // Stripes follow the position, not the message: when the front message goes, the one at index
    // 1 moves to 0 and changes its stripe.
    row.EnableInClassList(StyleClasses::divisible2Log, index % 2 == 0);
    // Brings the highlight back when the selected message scrolls into view again, possibly on
    // another row than the one clicked.
    if (_lastSelectedMessage && message->GUID.Value() == _lastSelectedMessage->GUID.Value()) {
        row.AddToClassList(StyleClasses::selectedLog);
        _visibleSelectedLog = &row;
    }
}

// Forgets the row but keeps _lastSelectedMessage, so the details and the copy button still work
// after the selected message has scrolled out of view. With its message reset, an unbound row
// ignores clicks.
void LogsViewerElement::UnbindRow(VisualElement& element, int) {
    auto& row = static_cast<LogElement&>(element);
    row.RemoveFromClassList(StyleClasses::selectedLog);
    row.Message.reset();
    if (_visibleSelectedLog == &row) {
        _visibleSelectedLog = nullptr;
    }
}

void LogsViewerElement::Select(LogElement& row) {
    // Has to run first: it also clears the stored message and disables the button, which would
    // undo the lines below. The row must hold a message, as the click handler checks.
    Unselect();
    row.AddToClassList(StyleClasses::selectedLog);
    _visibleSelectedLog = &row;
    _lastSelectedMessage = row.Message;
    _copyClipboardLastButton->SetEnabled(true);
    ConsoleMessage& m = *_lastSelectedMessage;
    _logMessageDetailsLabel->SetText(m.TimeMessage() + " " + m.TypeMessage() + "\n" + m.Message);
    _logStacktraceDetailsLabel->SetText(m.StackTrace);
    _logDetails->SetScrollOffset({0, 0});
}

void LogsViewerElement::Unselect() {
    if (_visibleSelectedLog) {
        _visibleSelectedLog->RemoveFromClassList(StyleClasses::selectedLog);
        _visibleSelectedLog = nullptr;
    }
    _logMessageDetailsLabel->SetText("");
    _logStacktraceDetailsLabel->SetText("");
    _copyClipboardLastButton->SetEnabled(false);
    _lastSelectedMessage.reset();
}

void LogsViewerElement::CopySelected() {
    if (!_lastSelectedMessage) {
        return;
    }
    ConsoleMessage& m = *_lastSelectedMessage;
    Engine::Clipboard::SetText(fmt::format("{0} [{1}] {2}\n\r\n\r{3}", m.TimeMessage(),
                                           ConsoleMessage::TypeName(m.LogType), m.Message, m.StackTrace));
    // One copy per selection; clicking a row, even the same one, enables the button again.
    _copyClipboardLastButton->SetEnabled(false);
}

bool LogsViewerElement::IsScrolledToBottom() const {
    if (!_isCanUpdateVisual) {
        return false;
    }
    const float content = _logsViewScroll->ContentHeight();
    const float viewport = _logsViewScroll->ViewportHeight();
    // Content that fits counts as being at the bottom, and half a pixel of slack absorbs rounding.
    // Ten rows of 90 make 900; in a viewport of 600 the end is offset 300, so 299.6 passes and 299
    // does not.
    return content <= viewport || std::abs(_logsViewScroll->ScrollOffset().y - (content - viewport)) <= 0.5f;
}

bool LogsViewerElement::IsVisible() const {
    return Panel() && ResolvedDisplay() == DisplayStyle::Flex && ResolvedVisibility() == Visibility::Visible;
}

bool LogsViewerElement::HasMessage(const std::string& guid) const {
    for (const auto& m : _messages) {
        if (m->GUID.Value() == guid) {
            return true;
        }
    }
    return false;
}

void LogsViewerElement::RefreshRows() {
    if (_isCanUpdateVisual && IsVisible()) {
        _logsView->RefreshItems();
    }
}

void LogsViewerElement::AddLastMessage(std::shared_ptr<ConsoleMessage> message) {
    // Measured before the message is added: the taller content would make a list resting at its
    // end look scrolled up, and it would stop following. A reader who has scrolled up is left
    // where they are.
    const bool atBottom = IsScrolledToBottom();
    _messages.push_back(std::move(message));
    if (_isCanUpdateVisual && IsVisible()) {
        _logsView->RefreshItems();
        if (atBottom) {
            ScrollToBottomRequest();
        }
    }
}

void LogsViewerElement::ScrollToBottomRequest() {
    // A non-zero id means a request is already waiting, so a burst of messages shares one scroll.
    // The handler disconnects itself and resets the id, which allows the next request.
    if (_scrollRequest != 0) {
        return;
    }
    VisualElement* content = _logsViewScroll->ContentContainer();
    _scrollRequest = content->geometryChanged.Connect([this, content](const GeometryChangedEvent&) {
        content->geometryChanged.Disconnect(_scrollRequest);
        _scrollRequest = 0;
        _logsView->ScrollToItem(-1);
        RefreshRows();
    });
}

void LogsViewerElement::ScrollToBottom() {
    _logsView->ScrollToItem(-1);
    RefreshRows();
    // Content not laid out yet leaves the list short of its end: finish once it is.
    if (_isCanUpdateVisual && !IsScrolledToBottom()) {
        ScrollToBottomRequest();
    }
}

void LogsViewerElement::TryRemoveFirstLog(const std::string& guid) {
    // Removes the message only when it is at the front. One that was never listed, for instance
    // because a filter kept it out, has a GUID that differs from the front's, and the deque stays
    // as it is.
    if (!_messages.empty() && _messages.front()->GUID.Value() == guid) {
        _messages.pop_front();
    }
    if (_lastSelectedMessage && _lastSelectedMessage->GUID.Value() == guid) {
        Unselect();
    }
    RefreshRows();
}

void LogsViewerElement::Refresh(const std::vector<std::shared_ptr<ConsoleMessage>>& messages) {
    _messages.assign(messages.begin(), messages.end());
    // The selection survives a new set of messages as long as its GUID is among them; otherwise
    // its details are cleared with it.
    if (_lastSelectedMessage && !HasMessage(_lastSelectedMessage->GUID.Value())) {
        Unselect();
    }
    RefreshRows();
}

void LogsViewerElement::ClearAllLogs() {
    Unselect();
    _messages.clear();
    RefreshRows();
}

void LogsViewerElement::SetUpdatingVisual(bool updating) {
    _isCanUpdateVisual = updating;
    if (updating) {
        // Row refreshes were skipped while updating was off, so the whole list is rebuilt to catch
        // up with the deque.
        _logsView->Rebuild();
    }
}

} // namespace Tavrin::Core::Runtime::Debugging

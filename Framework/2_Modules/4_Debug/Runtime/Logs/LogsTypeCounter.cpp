/*
 * Shows one message count beside a coloured kind marker. The enable state switches listening on
 * and off, listening subscribes to the count, and each change rewrites the label. Both sources are
 * held as raw pointers, so Detach must run before they die; the destructor calls it too, and a
 * second call does nothing.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogsTypeCounter.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

LogsTypeCounter::LogsTypeCounter(const std::string& className, MVVM::Runtime::LocalProperty<int>& count,
                                 IChangableEnableState& listenWhile)
    : _counter(std::make_shared<Label>()), _count(&count), _state(&listenWhile) {
    SetName("LogsTypeCounter");
    Style().SetDirection(FlexDirection::Row);
    auto indicator = std::make_shared<VisualElement>("TypeIndicator");
    indicator->AddToClassList(className);
    _counter->SetName("Counter");
    Add(indicator);
    Add(_counter);
    _state->onEnableStateChanged().Subscribe(this, [this](bool on) { SetListening(on); });
    // The subscription reports later changes only, so the present state is applied by hand;
    // otherwise a counter created while the state is already on would stay empty.
    SetListening(_state->EnableState());
}

LogsTypeCounter::~LogsTypeCounter() {
    Detach();
}

void LogsTypeCounter::Detach() {
    // Must come before the pointers are cleared: SetListening returns early without a count and
    // would leave the subscription behind.
    SetListening(false);
    if (_state) {
        _state->onEnableStateChanged().Unsubscribe(this);
    }
    _state = nullptr;
    _count = nullptr;
}

std::string LogsTypeCounter::CountText(int count) {
    return count >= 1000 ? "999+" : std::to_string(count);
}

void LogsTypeCounter::SetListening(bool listening) {
    if (!_count || listening == _listening) {
        return;
    }
    _listening = listening;
    if (listening) {
        _count->VoidValueChanged().Subscribe(this, [this] { Refresh(); });
        Refresh();
    } else {
        _count->VoidValueChanged().Unsubscribe(this);
    }
}

void LogsTypeCounter::Refresh() {
    if (_count) {
        _counter->SetText(CountText(_count->Value()));
    }
}

} // namespace Tavrin::Core::Runtime::Debugging

/*
 * Links a header button to one log kind's filter. The click writes only to the filter; the
 * selected mark follows from the filter's change event, so it also tracks changes made elsewhere.
 * The button listens only while the given state is enabled.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogTypeFilterButton.h"

#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

LogTypeFilterButton::LogTypeFilterButton(const std::string& className,
                                         MVVM::Runtime::LocalProperty<bool>& filter,
                                         MVVM::Runtime::LocalProperty<int>& count,
                                         IChangableEnableState& listenWhile)
    : _counter(std::make_shared<LogsTypeCounter>(className, count, listenWhile)), _filter(&filter),
      _state(&listenWhile) {
    SetName("LogTypeFilterButton");
    AddToClassList(StyleClasses::headerButton);
    Add(_counter);
    _state->onEnableStateChanged().Subscribe(this, [this](bool on) { SetListening(on); });
    // The event reports only later changes, so the present state is applied by hand.
    SetListening(_state->EnableState());
}

LogTypeFilterButton::~LogTypeFilterButton() {
    Detach();
}

void LogTypeFilterButton::Detach() {
    // Has to come before _filter is cleared, since SetListening does nothing without a filter and
    // the subscription would stay. A second call, as from the destructor, finds nothing left to
    // undo.
    SetListening(false);
    if (_state) {
        _state->onEnableStateChanged().Unsubscribe(this);
    }
    _counter->Detach();
    _state = nullptr;
    _filter = nullptr;
}

void LogTypeFilterButton::HandleClick() {
    if (_filter) {
        _filter->SetValue(!_filter->Value());
    }
}

void LogTypeFilterButton::SetListening(bool listening) {
    if (!_filter || listening == _listening) {
        return;
    }
    _listening = listening;
    if (listening) {
        _filter->VoidValueChanged().Subscribe(this, [this] { Refresh(); });
        // Catches up with filter changes missed while not listening.
        Refresh();
    } else {
        _filter->VoidValueChanged().Unsubscribe(this);
    }
}

void LogTypeFilterButton::Refresh() {
    if (_filter) {
        EnableInClassList(StyleClasses::selected, _filter->Value());
    }
}

} // namespace Tavrin::Core::Runtime::Debugging

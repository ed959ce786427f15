#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Document/TextElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogsTypeCounter.h"

namespace Tavrin::Core::Runtime::Debugging {

// A header button that shows and hides one kind of message: a click flips the filter, and while
// it listens it is marked selected exactly when its kind is shown. It carries the kind's counter.
class LogTypeFilterButton : public Engine::Document::Button {
public:
    LogTypeFilterButton(const std::string& className, MVVM::Runtime::LocalProperty<bool>& filter,
                        MVVM::Runtime::LocalProperty<int>& count, IChangableEnableState& listenWhile);
    ~LogTypeFilterButton() override;

    LogsTypeCounter& Counter() { return *_counter; }
    void Detach();

protected:
    void HandleClick() override;

private:
    void SetListening(bool listening);
    void Refresh();

    std::shared_ptr<LogsTypeCounter> _counter;
    MVVM::Runtime::LocalProperty<bool>* _filter;
    IChangableEnableState* _state;
    bool _listening = false;
};

} // namespace Tavrin::Core::Runtime::Debugging

#pragma once

#include <memory>

#include "Engine/UI/Document/TextElement.h"
#include "Framework/2_Modules/4_Debug/Runtime/Logs/ConsoleMessage.h"

namespace Tavrin::Core::Runtime::Debugging {

// One row of the log list: a kind indicator and the message's previews.
class LogElement : public Engine::Document::VisualElement {
public:
    LogElement();

    Engine::Document::VisualElement& TypeIndicator() { return *_typeIndicator; }
    Engine::Document::Label& MessageLabel() { return *_message; }
    Engine::Document::Label& StackTraceLabel() { return *_stackTrace; }

    // The message the row shows, while it is bound.
    std::shared_ptr<ConsoleMessage> Message;

private:
    std::shared_ptr<Engine::Document::VisualElement> _typeIndicator;
    std::shared_ptr<Engine::Document::Label> _message;
    std::shared_ptr<Engine::Document::Label> _stackTrace;
};

} // namespace Tavrin::Core::Runtime::Debugging

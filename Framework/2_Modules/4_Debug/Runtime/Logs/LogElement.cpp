/*
 * Builds one log row: the kind indicator on the left and, beside it, a container that takes the
 * remaining width and holds the message above the stack trace. The row only creates the elements;
 * their contents are set through its accessors.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Logs/LogElement.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

LogElement::LogElement()
    : _typeIndicator(std::make_shared<VisualElement>("TypeIndicator")), _message(std::make_shared<Label>()),
      _stackTrace(std::make_shared<Label>()) {
    SetName("LogElement");
    Style().SetDirection(FlexDirection::Row);
    _message->SetName("Message");
    _stackTrace->SetName("StackTrace");
    auto container = std::make_shared<VisualElement>("MessagesContainer");
    container->Style().SetFlexGrow(1);
    container->Add(_message);
    container->Add(_stackTrace);
    Add(_typeIndicator);
    Add(container);
}

} // namespace Tavrin::Core::Runtime::Debugging

#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Document/TextElement.h"
#include "Framework/2_Modules/0_MVVM/Runtime/LocalProperty.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/IChangableEnableState.h"

namespace Tavrin::Core::Runtime::Debugging {

// A kind indicator and the number of messages of that kind; it follows the count only while its
// enable state is on, and brings itself up to date when it comes on.
class LogsTypeCounter : public Engine::Document::VisualElement {
public:
    LogsTypeCounter(const std::string& className, MVVM::Runtime::LocalProperty<int>& count,
                    IChangableEnableState& listenWhile);
    ~LogsTypeCounter() override;

    Engine::Document::Label& Counter() { return *_counter; }
    // Stops listening and forgets the count and the state, whose owner is going away.
    void Detach();

    // "999" up to 999, "999+" from 1000 on.
    static std::string CountText(int count);

private:
    void SetListening(bool listening);
    void Refresh();

    std::shared_ptr<Engine::Document::Label> _counter;
    MVVM::Runtime::LocalProperty<int>* _count;
    IChangableEnableState* _state;
    bool _listening = false;
};

} // namespace Tavrin::Core::Runtime::Debugging

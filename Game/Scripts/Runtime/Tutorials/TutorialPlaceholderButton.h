#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/ScopedConnection.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/SaveID.h"
#include "Game/Scripts/Runtime/Tutorials/TutorialPlaceholderElement.h"

namespace Engine {
class Button;
}
namespace Game::Scripts::Runtime::UI::Rules {
class TutorialRule;
}

namespace Game::Scripts::Runtime::Tutorials {

// A button tutorial: while any of its rules passes, the screen dims and its target is lifted above
// the dim layer; a click of the button completes it for good (a bool of the static container).
class TutorialPlaceholderButton : public TutorialPlaceholderElement {
public:
    TutorialPlaceholderButton();
    ~TutorialPlaceholderButton() override;
    static void Reflect(Engine::TypeBuilder<TutorialPlaceholderButton>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { m_click.Disconnect(); }

    void SetState(bool show);
    void Complete();
    bool Completed() const;
    // None until first shown or hidden.
    std::optional<bool> Shown() const { return m_shown; }

    // Authoring from code.
    void Set(std::string saveId, Engine::Button* button, Engine::SceneObject* target);
    std::vector<std::unique_ptr<UI::Rules::TutorialRule>>& Rules() { return _rules; }

private:
    void Show();
    void Hide();

    Tavrin::Saving::Runtime::SaveID _saveID;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::SceneObject> _targetObject;
    std::vector<std::unique_ptr<UI::Rules::TutorialRule>> _rules;

    std::optional<bool> m_shown;
    Engine::ScopedConnection m_click;
    std::vector<UI::Rules::TutorialRule*> m_tracked;
};

} // namespace Game::Scripts::Runtime::Tutorials

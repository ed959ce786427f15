/*
 * Implements both the single key icon and the row that shows the player's keys. A change in either
 * bound count runs Refresh, which passes their sum to SetKeysCount; that fills the icons and
 * stamps m_lastShown. OnUpdate fades the canvas group by the age of that stamp. Subscriptions are
 * dropped before a model is bound and made again afterwards. SetKeysCount can also be called
 * directly, as AddKeysButton does.
 */
#include "Game/Scripts/Runtime/Chests/KeysLabel.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/BindingUtil.h"

namespace Game::Scripts::Runtime::Chests {

void KeyLabelElement::Reflect(Engine::TypeBuilder<KeyLabelElement>& type) {
    type.Name("Game.Scripts.Runtime.Chests.KeyLabelElement")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_inactiveImage", &KeyLabelElement::_inactiveImage)
        .Field("_activeImage", &KeyLabelElement::_activeImage);
}
ENGINE_REFLECT_MEMBER(KeyLabelElement);

void KeyLabelElement::SetFilled(bool filled) {
    m_filled = filled;
    if (Engine::Image* active = _activeImage.Get()) {
        active->SetEnabled(filled);
    }
    if (Engine::Image* inactive = _inactiveImage.Get()) {
        inactive->SetEnabled(!filled);
    }
}

void KeysLabel::Reflect(Engine::TypeBuilder<KeysLabel>& type) {
    type.Name("Game.Scripts.Runtime.Chests.KeysLabel")
        .Module("Game.Scripts.Runtime")
        .Base<Tavrin::MVVM::Runtime::DataModelApplicator>()
        .Field("_allKeys", &KeysLabel::_allKeys)
        .Field("_levelKeys", &KeysLabel::_levelKeys)
        .Field("_alwaysVisible", &KeysLabel::_alwaysVisible)
        .Field("_aliveTime", &KeysLabel::_aliveTime)
        .Field("_fadeSpeed", &KeysLabel::_fadeSpeed)
        .Field("_showAtStart", &KeysLabel::_showAtStart);
}
ENGINE_REFLECT_MEMBER(KeysLabel);

void KeysLabel::FindElements() {
    // The search runs once, so icons added under the object later are not picked up.
    if (m_initialised) {
        return;
    }
    m_initialised = true;
    m_elements = Owner().GetComponentsInChildren<KeyLabelElement>(true);
    m_group.Reset(Owner().GetComponent<Engine::CanvasGroup>());
}

const std::vector<KeyLabelElement*>& KeysLabel::Elements() {
    FindElements();
    return m_elements;
}

float KeysLabel::Alpha() const {
    const Engine::CanvasGroup* group = m_group.Get();
    // Without a canvas group nothing fades the row, so it reports full opacity.
    return group ? group->Alpha() : 1.0f;
}

void KeysLabel::SetKeysCount(int count, bool keepUnactiveKeysBackground) {
    FindElements();
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        // With three icons and a count of 2, icons 0 and 1 are filled and icon 2 is empty. A count
        // above the number of icons fills them all, and zero or less fills none.
        const bool filled = static_cast<int>(i) < count;
        m_elements[i]->SetFilled(filled);
        m_elements[i]->Owner().SetActive(filled || keepUnactiveKeysBackground);
    }
    // Each call restarts the visible time, even when the count is the same as before.
    m_lastShown = static_cast<float>(Engine::Time::Now());
}

Tavrin::MVVM::Runtime::MemberReferences KeysLabel::GetUsedMembers() {
    Tavrin::MVVM::Runtime::MemberReferences out;
    if (_allKeys.HasReference()) {
        out.push_back(Tavrin::MVVM::Runtime::BindingUtil::GetReference(&_allKeys));
    }
    if (_levelKeys.HasReference()) {
        out.push_back(Tavrin::MVVM::Runtime::BindingUtil::GetReference(&_levelKeys));
    }
    return out;
}

void KeysLabel::AfterModelBinded() {
    Subscribe();
    Refresh();
    if (!_showAtStart) {
        // Refresh has just stamped the current time, so this has to come after it. The lowest
        // float makes the row look long expired, and the alpha of 0 below spares it a visible
        // fade-out.
        m_lastShown = std::numeric_limits<float>::lowest();
        if (Engine::CanvasGroup* group = m_group.Get()) {
            group->SetAlpha(0);
        }
    }
}

void KeysLabel::Subscribe() {
    // Refresh needs both counts, so nothing is subscribed until both are bound; the flag keeps a
    // second call from subscribing twice.
    if (m_subscribed || !_allKeys.HasReference() || !_levelKeys.HasReference()) {
        return;
    }
    _allKeys.ValueChanged().Subscribe<&KeysLabel::OnKeysChanged>(this);
    _levelKeys.ValueChanged().Subscribe<&KeysLabel::OnKeysChanged>(this);
    m_subscribed = true;
}

void KeysLabel::Unsubscribe() {
    if (!m_subscribed) {
        return;
    }
    m_subscribed = false;
    // Either reference may be gone since Subscribe ran, so each is checked again.
    if (_allKeys.HasReference()) {
        _allKeys.ValueChanged().Unsubscribe<&KeysLabel::OnKeysChanged>(this);
    }
    if (_levelKeys.HasReference()) {
        _levelKeys.ValueChanged().Unsubscribe<&KeysLabel::OnKeysChanged>(this);
    }
}

void KeysLabel::Refresh() {
    if (!_allKeys.HasReference() || !_levelKeys.HasReference()) {
        return;
    }
    SetKeysCount(_allKeys.Value() + _levelKeys.Value(), true);
}

void KeysLabel::OnUpdate() {
    FindElements();
    Engine::CanvasGroup* group = m_group.Get();
    const float now = static_cast<float>(Engine::Time::Now());
    if (group) {
        // The age is measured in game time, while the fade below uses unscaled time and so goes on
        // at its own pace when the game is slowed.
        const float target = now - m_lastShown > _aliveTime ? 0.0f : 1.0f;
        // A 0.02 s frame at speed 3 gives a step of 0.06, taking alpha from 1 to 0.94 on the way
        // to 0. A 0.5 s frame would give 1.5, and the clamp makes it land on the target instead of
        // overshooting.
        const float step = std::clamp(Engine::Time::UnscaledDelta() * _fadeSpeed, 0.0f, 1.0f);
        group->SetAlpha(group->Alpha() + (target - group->Alpha()) * step);
    }
    if (_alwaysVisible) {
        // Renewing the stamp every frame keeps its age at about one frame, so the row does not
        // expire.
        m_lastShown = now;
    }
}

} // namespace Game::Scripts::Runtime::Chests

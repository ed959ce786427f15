#pragma once

#include <limits>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/DataModelApplicator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Scripts/Runtime/Chests/KeyLabelElement.h"

namespace Game::Scripts::Runtime::Chests {

// The player's keys as a row of key icons, shown when the count changes and faded out a while after.
class KeysLabel : public Tavrin::MVVM::Runtime::DataModelApplicator {
public:
    // The first count elements filled; the others shown empty when keep is set, else hidden.
    void SetKeysCount(int count, bool keepUnactiveKeysBackground);

    float Alpha() const;
    const std::vector<KeyLabelElement*>& Elements();

    // Authoring from code.
    Tavrin::MVVM::Runtime::Property<int>& AllKeys() { return _allKeys; }
    Tavrin::MVVM::Runtime::Property<int>& LevelKeys() { return _levelKeys; }
    void SetAlwaysVisible(bool visible) { _alwaysVisible = visible; }
    void SetShowAtStart(bool show) { _showAtStart = show; }
    void SetTimes(float aliveTime, float fadeSpeed) {
        _aliveTime = aliveTime;
        _fadeSpeed = fadeSpeed;
    }

    void BeforeModelBinded() override { Unsubscribe(); }
    Tavrin::MVVM::Runtime::MemberReferences GetUsedMembers() override;
    void AfterModelBinded() override;

    void OnUpdate() override;
    void OnDestroy() override { Unsubscribe(); }

    static void Reflect(Engine::TypeBuilder<KeysLabel>& type);

private:
    void Subscribe();
    void Unsubscribe();
    void Refresh();
    void OnKeysChanged(int, int) { Refresh(); }
    void FindElements();

    Tavrin::MVVM::Runtime::Property<int> _allKeys;
    Tavrin::MVVM::Runtime::Property<int> _levelKeys;
    bool _alwaysVisible = false;
    /// (unit: seconds of game time)
    float _aliveTime = 2;
    /// Fraction of the way to the target alpha per second of real time.
    float _fadeSpeed = 3;
    bool _showAtStart = false;

    std::vector<KeyLabelElement*> m_elements;
    Engine::Ref<Engine::CanvasGroup> m_group;
    float m_lastShown = std::numeric_limits<float>::lowest();
    bool m_initialised = false;
    bool m_subscribed = false;
};

} // namespace Game::Scripts::Runtime::Chests

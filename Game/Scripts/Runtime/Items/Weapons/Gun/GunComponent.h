#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/BaseTweenData.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectReference.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectionPoint.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
class Image;
class ParticleSystem;
class SkinnedMeshRenderer;
class Slider;
class Text;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime {
class RopeSkin;
namespace Weapons {
class AnchorPoint;
}
} // namespace Game::Scripts::Runtime

namespace Game::Scripts::Runtime::Items::Weapons {

// The rope gun. First shot: a pooled rope hangs from the muzzle to the hit. Second shot: the rope is
// tied again from the new hit to the first one, made finite and set pulling, and let go; the next
// shot is a first shot again. The gun is a rope agent so the muzzle end has its own look.
class GunComponent : public Engine::Component, public IRopeAgent, public IRopeAgentProvider {
public:
    using ShootCallback = Tavrin::Core::Runtime::MulticastEvent<>;

    GunComponent();
    ~GunComponent() override;

    /// Raised after every shot of this gun.
    ShootCallback Shooted;
    /// Raised after every shot of any gun, after Shooted.
    static inline ShootCallback sShooted;

    // One shot; the rope that was tied (the new one at a first shot, the finished one at a second).
    Runtime::Rope* MakeConnection(const Engine::RaycastHit& hit);
    // The preview anchor at the muzzle while no rope is held, when the skin shows anchors.
    void TryPrespawnAnchorPoint();
    void DestroyPrespawnedAnchorPoint();
    void SetClipIndicatorValue(int value);
    Runtime::Weapons::ConnectionPoint GetOwnConnectionPoint() const;
    void SetupAnchorPoint(Runtime::Weapons::AnchorPoint* point, int modelStage) const;

    Runtime::Rope* CurrentRope() const { return m_currentRope.Get(); }
    void SetCurrentRope(Runtime::Rope* rope);
    Runtime::Weapons::AnchorPoint* PrespawnedAnchorPoint() const { return m_prespawned.Get(); }
    // The weapon item component beside the gun (an items type, found by its registered name).
    Engine::Component* ItemComponent() const { return m_itemComponent.Get(); }
    RopeSkin* Skin() const { return _skin; }
    Engine::ParticleSystem* ShootFX() const { return m_shootFX.Get(); }
    Engine::ParticleSystem* ConnectionFX() const { return m_connectionFX.Get(); }

    // Rope agent: the muzzle end is thin and drawn exactly at its anchor; nothing else happens.
    Runtime::ConnectionConfig ConnectionConfig() const override {
        return Runtime::ConnectionConfig(false, 0.1f, 0);
    }
    void RegisterRope(Runtime::Rope*, const Connection&, const Runtime::Weapons::ConnectedPoint&,
                      bool) override {}
    void UnregisterRope(Runtime::Rope*, const Connection&, const Runtime::Weapons::ConnectedPoint&) override {
    }
    IRopeAgent* GetRopetAgent() override { return this; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<GunComponent>& type);

    static constexpr const char* WeaponItemComponentTypeName = "Game.Scripts.Runtime.WeaponItemComponent";

private:
    Runtime::Rope* FirstShot(const Runtime::Weapons::ConnectionPoint& point);
    Runtime::Rope* SecondShot(Runtime::Rope* rope, const Runtime::Weapons::ConnectionPoint& point);
    // The held rope can take a second shot: it exists, is tied, and its first hit still has its body.
    bool CanFinish(Runtime::Rope* rope) const;
    void PlayFeedback();
    void OnRopeConnectionDestroyed(Runtime::Rope* rope);
    void Unsubscribe();

    Tavrin::Pooling::Runtime::PoolObjectReference<Runtime::Rope> _ropes;
    Engine::Ref<Engine::Transform> _connectionPoint;
    Engine::Ref<Engine::Transform> _shootFXParent;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _shootSound;
    Tavrin::Core::Runtime::Optional<Engine::Ref<Engine::Text>> _clipIndicator;
    bool _useSliderFeedback = false;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Image> _fillImage;
    Tavrin::Tweening::Runtime::BaseTweenData _sliderTweenData;
    bool _useShootBlendShape = false;
    Engine::Ref<Engine::SkinnedMeshRenderer> _renderer;
    int _shapeIndex = 0;
    Tavrin::Tweening::Runtime::BaseTweenData _blendShapeTweenData =
        Tavrin::Tweening::Runtime::BaseTweenData::Default();
    RopeSkin* _skin = nullptr;

    Engine::Ref<Engine::Component> m_itemComponent;
    Engine::Ref<Engine::ParticleSystem> m_shootFX;
    Engine::Ref<Engine::ParticleSystem> m_connectionFX;
    Tavrin::Tweening::Runtime::TweenHandle m_blendShapeHandle =
        Tavrin::Tweening::Runtime::TweenHandle::Empty();
    Tavrin::Tweening::Runtime::TweenHandle m_sliderHandle = Tavrin::Tweening::Runtime::TweenHandle::Empty();
    Engine::Ref<Runtime::Rope> m_currentRope;
    Engine::Ref<Runtime::Rope> m_subscribedRope;
    Engine::Ref<Runtime::Weapons::AnchorPoint> m_prespawned;
};

} // namespace Game::Scripts::Runtime::Items::Weapons

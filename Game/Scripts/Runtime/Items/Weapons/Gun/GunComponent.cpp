/*
 * Turns raycast hits into ropes, two shots to a rope, and plays the gun's effects. MakeConnection
 * looks at m_currentRope: without a rope that can be finished it goes to FirstShot, which takes
 * one from the pool, holds it and listens for its connection being destroyed; otherwise SecondShot
 * stops listening, ties the rope between the two hits and lets it go. While no rope is held, a
 * preview anchor may stand at the muzzle, and it is removed when a shot is made.
 */
#include "Game/Scripts/Runtime/Items/Weapons/Gun/GunComponent.h"

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Framework/0_Core/ExtensionMethods/Runtime/CoroutineExt.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/Tween.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/TemplateCopy.h"
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace Game::Scripts::Runtime::Items::Weapons {

using Runtime::Rope;
using Runtime::Weapons::AnchorPoint;
using Runtime::Weapons::ConnectionPoint;
using Tavrin::Tweening::Runtime::Tween;
using Tavrin::Tweening::Runtime::TweenHandle;
using Tavrin::Tweening::Runtime::UpdateType;

namespace {
// How long the display model of the muzzle anchor stays inactive after a first shot.
constexpr float DisplayModelHiddenSeconds = 0.2f;
}

void GunComponent::Reflect(Engine::TypeBuilder<GunComponent>& type) {
    type.Name("Game.Scripts.Runtime.Items.Weapons.GunComponent")
        .Module("Game")
        .Base<Engine::Component>()
        .Implements<IRopeAgent>()
        .Implements<IRopeAgentProvider>()
        .Field("_ropes", &GunComponent::_ropes)
        .Field("_connectionPoint", &GunComponent::_connectionPoint)
        .Field("_shootFXParent", &GunComponent::_shootFXParent)
        .Field("_shootSound", &GunComponent::_shootSound)
        .Field("_clipIndicator", &GunComponent::_clipIndicator)
        .Field("_useSliderFeedback", &GunComponent::_useSliderFeedback)
        .Field("_slider", &GunComponent::_slider)
        .Field("_fillImage", &GunComponent::_fillImage)
        .Field("_sliderTweenData", &GunComponent::_sliderTweenData)
        .Field("_useShootBlendShape", &GunComponent::_useShootBlendShape)
        .Field("_renderer", &GunComponent::_renderer)
        .Field("_shapeIndex", &GunComponent::_shapeIndex)
        .Field("_blendShapeTweenData", &GunComponent::_blendShapeTweenData)
        .Field("_skin", &GunComponent::_skin);
}
ENGINE_REFLECT_MEMBER(GunComponent);

GunComponent::GunComponent() = default;
GunComponent::~GunComponent() = default;

void GunComponent::OnCreate() {
    // Looked up by registered name, so this code needs no include of the items type. If the name
    // is not registered, m_itemComponent stays empty and TryPrespawnAnchorPoint spawns nothing.
    if (const Engine::TypeInfo* item =
            Engine::TypeRegistry::Instance().FindByName(WeaponItemComponentTypeName)) {
        m_itemComponent.Reset(Owner().GetComponent(*item));
    }
    if (!_skin) {
        return;
    }
    if (Engine::ParticleSystem* shoot = _skin->ShootFX()) {
        Engine::Transform* parent = _shootFXParent.Get();
        Engine::ParticleSystem* fx =
            Tavrin::Pooling::Runtime::CopyOfTemplate(shoot, parent ? &parent->Owner() : nullptr);
        if (parent) {
            fx->GetTransform().SetPositionAndRotation(parent->Position(), parent->Rotation());
        }
        m_shootFX.Reset(fx);
    }
    // This copy gets no parent because MakeConnection moves it to the hit point at every shot.
    if (Engine::ParticleSystem* connection = _skin->RopeConnectionFX()) {
        m_connectionFX.Reset(Tavrin::Pooling::Runtime::CopyOfTemplate(connection, nullptr));
    }
}

void GunComponent::OnStart() {
    TryPrespawnAnchorPoint();
}

void GunComponent::OnDestroy() {
    // The tween callbacks refer to the renderer and the widgets, not to the gun, so a running
    // tween could go on driving them if it were not stopped here.
    m_blendShapeHandle.StopIfAlive();
    m_sliderHandle.StopIfAlive();
    // A rope that outlives the gun must not call back into it.
    Unsubscribe();
    // The effect was created without a parent, so it does not go away with the gun's own
    // hierarchy.
    if (Engine::ParticleSystem* fx = m_connectionFX.Get()) {
        Engine::Destroy(&fx->Owner());
    }
    DestroyPrespawnedAnchorPoint();
}

void GunComponent::SetCurrentRope(Rope* rope) {
    // Changes only the held rope. The event subscription is tracked in m_subscribedRope and stays
    // as it is.
    m_currentRope.Reset(rope);
}

ConnectionPoint GunComponent::GetOwnConnectionPoint() const {
    Engine::Transform* muzzle = _connectionPoint.Get();
    if (!muzzle) {
        throw Engine::NullReferenceError("The gun has no connection point");
    }
    return ConnectionPoint::Static(muzzle, muzzle->Position(), muzzle->Forward());
}

void GunComponent::SetClipIndicatorValue(int value) {
    if (_clipIndicator.Enabled) {
        if (Engine::Text* text = _clipIndicator.Value.Get()) {
            text->SetText(std::to_string(value));
        }
    }
}

void GunComponent::TryPrespawnAnchorPoint() {
    if (m_currentRope || !m_itemComponent) {
        return;
    }
    // Repeated calls leave at most one preview. This comes before the skin check so that an old
    // preview also goes when the anchor should no longer be shown.
    DestroyPrespawnedAnchorPoint();
    if (!_skin || !(_skin->AlwaysShowAnchorPoint() || ConnectionConfig().ShowAnchorPoint)) {
        return;
    }
    AnchorPoint* anchor = Rope::CreateAnchor(_skin, GetOwnConnectionPoint(), false);
    m_prespawned.Reset(anchor);
    SetupAnchorPoint(anchor, 0);
}

void GunComponent::DestroyPrespawnedAnchorPoint() {
    if (AnchorPoint* anchor = m_prespawned.Get()) {
        Engine::Destroy(&anchor->Owner());
    }
    m_prespawned.Reset();
}

void GunComponent::SetupAnchorPoint(AnchorPoint* point, int modelStage) const {
    if (!point || !_skin) {
        return;
    }
    // The gun passes stage 0 for the preview and stage 1 for the muzzle end of a tied rope. The
    // custom model is set before Model is read, so the scale and pose below go to the model the
    // point has after the change.
    if (Engine::SceneObject* custom = _skin->AnchorPointStagesSettings().GetStageInstance(modelStage)) {
        point->SetCustomModel(custom);
    }
    const float s = Rope::GetAnchorPointScale(ConnectionConfig(), *_skin, 0);
    if (Engine::Transform* model = point->Model()) {
        model->SetLocalScale(Engine::Vector3(s));
        model->SetLocalPosition(Engine::Vector3(0));
        model->SetLocalRotation(Engine::IdentityRotation());
    }
    Engine::Transform& t = point->GetTransform();
    t.SetLocalPosition(Engine::Vector3(0));
    t.SetLocalRotation(Engine::IdentityRotation());
}

void GunComponent::PlayFeedback() {
    if (Engine::ParticleSystem* fx = m_shootFX.Get()) {
        fx->Play();
    }
    if (_useShootBlendShape) {
        // A shot during a running tween first puts the values back and then stops it. The order
        // matters, because the reset acts only on a live tween.
        m_blendShapeHandle.ResetValuesIfAlive();
        m_blendShapeHandle.StopIfAlive();
        // The callback captures a reference and an index instead of this, so it does nothing once
        // the renderer is gone.
        Engine::Ref<Engine::SkinnedMeshRenderer> renderer = _renderer;
        const int shape = _shapeIndex;
        m_blendShapeHandle =
            Tween::Create(_blendShapeTweenData).AddOnUpdate([renderer, shape](float progress) {
                if (Engine::SkinnedMeshRenderer* r = renderer.Get()) {
                    // Progress is scaled to a percentage: 0.5 gives a weight of 50.
                    r->SetBlendShapeWeight(shape, progress * 100);
                }
            });
        m_blendShapeHandle.Push(UpdateType::Update);
    }
    if (_useSliderFeedback) {
        m_sliderHandle.ResetValuesIfAlive();
        m_sliderHandle.StopIfAlive();
        Engine::Ref<Engine::Slider> slider = _slider;
        Engine::Ref<Engine::Image> fill = _fillImage;
        m_sliderHandle = Tween::Create(_sliderTweenData).AddOnUpdate([slider, fill](float progress) {
            if (Engine::Slider* s = slider.Get()) {
                s->SetValue(progress);
            }
            if (Engine::Image* i = fill.Get()) {
                i->SetFillAmount(progress);
            }
        });
        m_sliderHandle.Push(UpdateType::Update);
    }
}

bool GunComponent::CanFinish(Rope* rope) const {
    if (!rope) {
        return false;
    }
    const Connection* held = rope->CurrentConnection();
    // B is the end at the first hit, because FirstShot passes the muzzle as the first point.
    return held && held->B().OriginalPoint.HasReference();
}

Rope* GunComponent::MakeConnection(const Engine::RaycastHit& hit) {
    PlayFeedback();
    const float offset = _skin ? _skin->AnchorPointNormalOffset() : 0.0f;
    const ConnectionPoint point = ConnectionPoint::FromHit(hit, offset);

    Rope* held = m_currentRope.Get();
    if (held && !CanFinish(held)) {
        // The first hit lost its body (or the rope its connection): that rope cannot be finished,
        // so it goes back and this shot starts a new one.
        Unsubscribe();
        // The gun has stopped listening by now, so a ConnectionDestroyed raised from here does not
        // reach its handler.
        if (held->CurrentConnection()) {
            held->DestroyConnectionAndReturnToPool();
        } else {
            held->ReturnToPool();
        }
        m_currentRope.Reset();
        held = nullptr;
    } else if (!held) {
        m_currentRope.Reset();
    }
    Rope* result = held ? SecondShot(held, point) : FirstShot(point);

    if (Engine::ParticleSystem* fx = m_connectionFX.Get()) {
        // The effect sits at the raw hit point and faces along the surface normal, while the
        // rope's point was built with the skin's normal offset.
        fx->GetTransform().SetPositionAndRotation(hit.point, Engine::LookRotation(hit.normal));
        fx->Play();
    }
    if (_shootSound.Enabled) {
        _shootSound.Value.Invoke();
    }
    // FirstShot has already done this; here it covers the second shot too. It runs before the
    // events, so a preview that a listener spawns from Shooted is kept.
    DestroyPrespawnedAnchorPoint();
    Shooted.Raise();
    sShooted.Raise();
    return result;
}

Rope* GunComponent::FirstShot(const ConnectionPoint& point) {
    DestroyPrespawnedAnchorPoint();
    // The game's own pool definitions are not in the framework's "Pooling" settings (those must build
    // where the game's types are unknown); one the settings did not build is built on first use.
    if (auto* pool = _ropes.Pool(); pool && !pool->IsBuilt()) {
        pool->Init();
    }
    Rope* rope = _ropes.Get();
    // Thrown before m_currentRope is assigned, so a failed first shot leaves the gun holding no
    // rope.
    if (!rope) {
        throw Engine::InvalidOperationError("The gun's rope pool gave no rope");
    }
    m_currentRope.Reset(rope);
    // The rope is also remembered in m_subscribedRope, so that Unsubscribe finds the right one
    // even after m_currentRope has changed.
    rope->ConnectionDestroyed.Subscribe<&GunComponent::OnRopeConnectionDestroyed>(this);
    m_subscribedRope.Reset(rope);

    rope->SetCurrentSkin(_skin);
    if (Engine::Transform* muzzle = _connectionPoint.Get()) {
        rope->GetTransform().SetPosition(muzzle->Position());
    }
    // A rope hanging from the muzzle must not pull yet; SecondShot switches attraction on.
    rope->SetAttractionEnabled(false);
    // Through the gun, so the rope ends up at the root of the gun's scene.
    rope->GetTransform().SetParent(&GetTransform());
    rope->GetTransform().SetParent(nullptr);

    // The muzzle goes first, which makes it A and the hit B. CanFinish and SecondShot rely on this
    // order when they read B as the first hit.
    const Connection connection = rope->MakeConnection(GetOwnConnectionPoint(), point, false);
    AnchorPoint* muzzleAnchor = connection.A().ConnectedAnchor.Get();
    SetupAnchorPoint(muzzleAnchor, 1);
    if (Engine::SceneObject* display = muzzleAnchor ? muzzleAnchor->DisplayModel() : nullptr) {
        // Remembered so that a model that was inactive before the shot is not switched on after
        // the delay.
        const bool wasActive = display->ActiveSelf();
        display->SetActive(false);
        Engine::Ref<Engine::SceneObject> shown(display);
        Tavrin::Core::Runtime::CoroutineExt::WaitForSeconds(this, DisplayModelHiddenSeconds,
                                                            [shown, wasActive] {
                                                                if (Engine::SceneObject* o = shown.Get()) {
                                                                    o->SetActive(wasActive);
                                                                }
                                                            });
    }
    return rope;
}

Rope* GunComponent::SecondShot(Rope* rope, const ConnectionPoint& point) {
    // Needs a current connection, which CanFinish has checked in MakeConnection. The point is
    // copied before the rope is tied again, because the new connection takes the place of the one
    // it is read from.
    const ConnectionPoint first = rope->CurrentConnection()->B().OriginalPoint;
    // Must come before the rope is tied again: if replacing the connection raised
    // ConnectionDestroyed, the handler would take it for an untying from outside and drop the
    // rope.
    Unsubscribe();
    rope->MakeConnection(point, first, true);
    rope->SetAttractionEnabled(true);
    m_currentRope.Reset();
    return rope;
}

// Ignores a rope other than the held one. Clearing m_currentRope makes the next shot a first shot.
void GunComponent::OnRopeConnectionDestroyed(Rope* rope) {
    // The held rope was untied by someone else (the weapon controller, a prop, an explosion).
    if (rope == m_currentRope.Get()) {
        Unsubscribe();
        m_currentRope.Reset();
    }
}

void GunComponent::Unsubscribe() {
    // Clearing the reference afterwards makes a repeated call do nothing.
    if (Rope* rope = m_subscribedRope.Get()) {
        rope->ConnectionDestroyed.Unsubscribe<&GunComponent::OnRopeConnectionDestroyed>(this);
    }
    m_subscribedRope.Reset();
}

} // namespace Game::Scripts::Runtime::Items::Weapons

#pragma once

#include "Engine/Core/Exceptions.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/ITween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Core/TweenDelegates.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/Handle.h"

namespace Tavrin::Tweening::Runtime {

// What callers keep instead of a tween. The operations ending in IfAlive do nothing once the tween
// is gone, so a component may keep a handle for as long as it likes.
class ITweenHandle {
public:
    virtual ~ITweenHandle() = default;

    virtual void StopIfAlive(bool invokeCallbacks = false) = 0;
    virtual void SetPauseIfAlive(bool isPaused) = 0;
    virtual void ResetValuesIfAlive() = 0;
    virtual void CompleteIfAlive() = 0;
    virtual void Push(UpdateType updateType = UpdateType::Update) = 0;
    virtual void AddOnStartIfAlive(TweenDelegates::StartCallback startCallback) = 0;
    virtual void AddOnCompleteIfAlive(TweenDelegates::CompleteCallback completeCallback) = 0;
    virtual void AddOnUpdateIfAlive(TweenDelegates::UpdateCallback updateCallback) = 0;
    virtual ITween* Value() const = 0;
    virtual bool IsAlive() const = 0;
};

// The operations shared by the tween and sequence handles; T is the tween kind.
template <typename T>
class ITweenHandleBase : public Handle<T>, public ITweenHandle {
public:
    using Handle<T>::Handle;

    void StopIfAlive(bool invokeCallbacks = false) override {
        if (ITween* t = Alive()) {
            t->Stop(invokeCallbacks);
        }
    }
    void SetPauseIfAlive(bool isPaused) override {
        if (ITween* t = Alive()) {
            t->SetPause(isPaused);
        }
    }
    void ResetValuesIfAlive() override {
        if (ITween* t = Alive()) {
            t->ResetValues();
        }
    }
    void CompleteIfAlive() override {
        if (ITween* t = Alive()) {
            t->Complete();
        }
    }
    void Push(UpdateType updateType = UpdateType::Update) override {
        Target().Push(updateType);
        this->DisposeStrongReference();
    }
    void AddOnStartIfAlive(TweenDelegates::StartCallback startCallback) override {
        if (ITween* t = Alive()) {
            t->Started().Subscribe(std::move(startCallback));
        }
    }
    void AddOnCompleteIfAlive(TweenDelegates::CompleteCallback completeCallback) override {
        if (ITween* t = Alive()) {
            t->Completed().Subscribe(std::move(completeCallback));
        }
    }
    void AddOnUpdateIfAlive(TweenDelegates::UpdateCallback updateCallback) override {
        if (ITween* t = Alive()) {
            t->Updated().Subscribe(std::move(updateCallback));
        }
    }
    ITween* Value() const override { return this->GetValue(); }
    bool IsAlive() const override { return this->IsTargetAlive(); }

protected:
    ITween* Alive() const { return this->IsTargetAlive() ? this->GetValue() : nullptr; }
    // The target of an operation that needs one.
    T& Target() const {
        T* t = this->GetValue();
        if (!t) {
            throw Engine::NullReferenceError("The handle has no live tween.");
        }
        return *t;
    }
};

} // namespace Tavrin::Tweening::Runtime

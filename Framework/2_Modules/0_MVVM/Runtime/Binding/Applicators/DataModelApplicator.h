#pragma once

#include <algorithm>

#include "Engine/Core/Object.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/DataModelBinder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/IDataModelBindable.h"

namespace Tavrin::MVVM::Runtime {

// Base of the components that show model values in the interface and follow their binder.
class DataModelApplicator : public Engine::Component, public IDataModelBindable {
public:
    // How numeric changes are animated.
    struct LerpSettings {
        /// Seconds over which a change is animated.
        float smoothTime = 0.5f;
        /// Maps the elapsed fraction to the progress fraction.
        Engine::AnimationCurve smoothEase = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        /// Animate in real time rather than game time.
        bool ignoreTimescale = true;

        // The eased progress, 0 to 1, after elapsed seconds of a change.
        float Progress(float elapsed) const {
            const float f = smoothTime == 0 ? 0 : std::clamp(elapsed / smoothTime, 0.0f, 1.0f);
            return std::clamp(smoothEase.Evaluate(f), 0.0f, 1.0f);
        }
    };

    bool UseReflectionsBinding() const override { return false; }
    DataModelBinder* Binder() const override { return _binder.Get(); }
    void SetBinder(DataModelBinder* binder) override { _binder.Reset(binder); }

    bool HasBinder() const { return static_cast<bool>(_binder); }
    DataModel* CurrentDataModel() const { return HasBinder() ? _binder->CurrentModel() : nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshBinder(); }

protected:
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

private:
    void RefreshBinder();

    Engine::Ref<DataModelBinder> _binder;
};

} // namespace Tavrin::MVVM::Runtime

/*
 * Registers the eleven value members, from plain numbers and text to curves and engine references,
 * through one macro. Their registered names carry the Members segment, like their C++ namespace,
 * while the collection and event classes are registered without it.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"

namespace Tavrin::MVVM::Runtime::Members {

// The macro spells ReflectGenericBaseOnce from the global namespace, so it also works inside the
// nested Members namespace. The second argument is both queued for registration and named as the
// reflected base, so it has to match the base in the class declaration. The module is fixed by the
// macro and stays "Tavrin.MVVM.Runtime" despite the longer names.
TV_MVVM_REFLECT_MEMBER_CLASS(BoolProperty, DataModelProperty<bool>,
                             "Tavrin.MVVM.Runtime.Members.BoolProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(IntProperty, DataModelProperty<std::int32_t>,
                             "Tavrin.MVVM.Runtime.Members.IntProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(LongProperty, DataModelProperty<std::int64_t>,
                             "Tavrin.MVVM.Runtime.Members.LongProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(FloatProperty, DataModelProperty<float>,
                             "Tavrin.MVVM.Runtime.Members.FloatProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(DoubleProperty, DataModelProperty<double>,
                             "Tavrin.MVVM.Runtime.Members.DoubleProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(StringProperty, DataModelProperty<NullableString>,
                             "Tavrin.MVVM.Runtime.Members.StringProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(AnimationCurveProperty, DataModelProperty<Engine::AnimationCurve>,
                             "Tavrin.MVVM.Runtime.Members.AnimationCurveProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(ObjectProperty, DataModelProperty<Engine::Ref<Engine::Object>>,
                             "Tavrin.MVVM.Runtime.Members.ObjectProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(SpriteProperty, DataModelProperty<Engine::Ref<Engine::Sprite>>,
                             "Tavrin.MVVM.Runtime.Members.SpriteProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(ComponentProperty, DataModelProperty<Engine::Ref<Engine::Component>>,
                             "Tavrin.MVVM.Runtime.Members.ComponentProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(CameraProperty, DataModelProperty<Engine::Ref<Engine::Camera>>,
                             "Tavrin.MVVM.Runtime.Members.CameraProperty")

} // namespace Tavrin::MVVM::Runtime::Members

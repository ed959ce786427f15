/*
 * Registers the five list members, each with its DataModelCollectionProperty instantiation as
 * reflected base.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Members/CollectionProperties/CollectionProperties.h"

namespace Tavrin::MVVM::Runtime {

// Running an entry's body first queues its generic base, once per instantiation, then describes
// the class. The preprocessor splits macro arguments at commas, so a base with two template
// arguments would need an alias here.
TV_MVVM_REFLECT_MEMBER_CLASS(BoolCollectionProperty, DataModelCollectionProperty<bool>,
                             "Tavrin.MVVM.Runtime.BoolCollectionProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(IntCollectionProperty, DataModelCollectionProperty<std::int32_t>,
                             "Tavrin.MVVM.Runtime.IntCollectionProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(StringCollectionProperty, DataModelCollectionProperty<std::string>,
                             "Tavrin.MVVM.Runtime.StringCollectionProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(ObjectCollectionProperty,
                             DataModelCollectionProperty<Engine::Ref<Engine::Object>>,
                             "Tavrin.MVVM.Runtime.ObjectCollectionProperty")
TV_MVVM_REFLECT_MEMBER_CLASS(SpriteCollectionProperty,
                             DataModelCollectionProperty<Engine::Ref<Engine::Sprite>>,
                             "Tavrin.MVVM.Runtime.SpriteCollectionProperty")

} // namespace Tavrin::MVVM::Runtime

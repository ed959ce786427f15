/*
 * Registers the test payload and the two save types with reflection, lists the payload under its
 * saved type name and library, and declares the adapted values for coins and gems.
 */
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Serialization/SavedTypeNames.h"
#include "SavingTestSupport.h"

using namespace SavingTests;

ENGINE_REFLECT(Progress) {
    type.Name("Tests.Saving.Progress")
        .Field("level", &Progress::level)
        .Field("volume", &Progress::volume)
        .Field("tutorialDone", &Progress::tutorialDone)
        .Field("name", &Progress::name)
        .Field("spawn", &Progress::spawn)
        .Field("cell", &Progress::cell)
        .Field("facing", &Progress::facing)
        .Field("stars", &Progress::stars)
        .Field("playSeconds", &Progress::playSeconds)
        .Field("coins", &Progress::coins)
        .Field("gems", &Progress::gems);
}
ENGINE_REFLECT(ProgressSave) {
    type.Name("Tests.Saving.ProgressSave").Base<SaveableBase>();
}
ENGINE_REFLECT(CounterSave) {
    type.Name("Tests.Saving.CounterSave").Base<SaveableBase>();
}

TAVRIN_SAVED_TYPES(names) {
    names.Add<Progress>(ProgressTypeName, ProgressLibrary);
}

TAVRIN_ADAPTED_VALUES(Progress) {
    // Two ways to supply a value: coins gets the constant 100, while gems is tied by the attribute
    // to StartingGems, which returns 7.
    adapt.Field("coins", 100)
        .Method("StartingGems", &Progress::StartingGems, AdaptedValueProviderAttribute("gems"));
}

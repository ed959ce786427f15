/*
 * Checks how a TextApplicator puts model values into a Text component by replacing wildcards in
 * the authored text. The fixture keeps its scene object inactive while a test adds entries; Show
 * then sets the text and activates the object, after which member changes reach the label. Further
 * tests cover number formatting, smooth animation, a missing wildcard, disabling, and a binder
 * that swaps the model for a clone.
 */
#include "MVVMTestSupport.h"

#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/BigNumbersFormatter.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/TextApplicator.h"

using namespace MVVMTests;
using Tavrin::MVVM::Runtime::Applicators::BigNumbersFormatter;
using Tavrin::MVVM::Runtime::Applicators::TextApplicator;

namespace {

class TextApplicatorTest : public ModelTest {
protected:
    TextApplicatorTest() {
        model = Model("Hud");
        coins = Member<IntProperty>(model, "Coins", "g-coins");
        name = Member<StringProperty>(model, "Name", "g-name");
        coins->SetValue(1500);
        name->SetValue(std::string("Tav"));
        root = Engine::SceneObject::Create("label");
        // Switched off before the components are added, so the applicator does not start until its
        // text and entries are in place.
        root->SetActive(false);
        text = root->AddComponent<Engine::Text>();
        applicator = root->AddComponent<TextApplicator>();
        applicator->_text.Reset(text);
    }
    // Call it before Show. The order of calls matters too, since an entry's position is the block
    // index that SetValue takes.
    void Entry(IDataModelMember* member, std::string wildcard, int digits = 0, bool smooth = false) {
        TextApplicator::Entry e;
        e.property.SetReference(member);
        e.wildcard = std::move(wildcard);
        e.maxDigitsAfterPoint = digits;
        e.smooth = smooth;
        applicator->_textParts.push_back(std::move(e));
    }
    // The text has to be set before activation, because the applicator looks for its wildcards in
    // the text it finds then.
    void Show(std::string authored) {
        text->SetText(std::move(authored));
        root->SetActive(true);
    }
    void Real(float seconds) {
        // At scale 0 game time stands still during the step, so any progress of an animation comes
        // from real time alone.
        Engine::Time::SetScale(0); // the default settings animate in real time
        runtime.Step(seconds);
        Engine::Time::SetScale(1);
    }

    DataModel* model;
    IntProperty* coins;
    StringProperty* name;
    Engine::SceneObject* root;
    Engine::Text* text;
    TextApplicator* applicator;
};

TEST_F(TextApplicatorTest, NumbersAndTextsReplaceTheirWildcards) {
    Entry(coins, "{c}");
    Show("Coins: {c}");
    EXPECT_EQ(text->GetText(), "Coins: 1500");
    EXPECT_EQ(applicator->Text(), "Coins: 1500");
    coins->SetValue(1501);
    EXPECT_EQ(text->GetText(), "Coins: 1501") << "a non-smooth number shows at once";
    applicator->SetFormatter(std::make_shared<BigNumbersFormatter>());
    // 12345 is 12.345 thousand, shown with one decimal as 12.3K.
    coins->SetValue(12345);
    EXPECT_EQ(text->GetText(), "Coins: 12.3K");
}

TEST_F(TextApplicatorTest, BigNumbersFormatterIsChosenByTheFlagAndTheDuplicateFollows) {
    auto* copy = root->AddComponent<Engine::Text>();
    applicator->_textDuplicate.Reset(copy);
    // Set while the object is still inactive, so the formatter is in use for the very first text.
    applicator->_useBigNumbersFormatter = true;
    coins->SetValue(12345);
    Entry(coins, "{c}");
    Show("Coins: {c}");
    EXPECT_NE(dynamic_cast<BigNumbersFormatter*>(applicator->Formatter().get()), nullptr);
    EXPECT_EQ(text->GetText(), "Coins: 12.3K");
    EXPECT_EQ(copy->GetText(), "Coins: 12.3K");
}

TEST_F(TextApplicatorTest, AnEmptyWildcardReplacesTheWholeAuthoredText) {
    Entry(name, "");
    Show("Player name");
    EXPECT_EQ(text->GetText(), "Tav");
    name->SetValue(std::string("Rin"));
    EXPECT_EQ(text->GetText(), "Rin");
}

TEST_F(TextApplicatorTest, EntriesListedOutOfTextOrderLandInTheirOwnPlaceholders) {
    Entry(name, "{b}");
    Entry(coins, "{a}");
    Show("{a} and {b}");
    EXPECT_EQ(text->GetText(), "1500 and Tav");
    // Going from 1500 to 7 shortens the text before the name by three characters, and the name
    // must still land in its own place.
    coins->SetValue(7);
    EXPECT_EQ(text->GetText(), "7 and Tav");
    // Index 0 means the first entry added, "{b}", although "{a}" comes first in the text.
    applicator->SetValue(0, std::string("Rin"), true);
    EXPECT_EQ(text->GetText(), "7 and Rin") << "block 0 is the first entry's";
}

TEST_F(TextApplicatorTest, AMissingWildcardLeavesTheTextAsAuthoredInACheckedErrorState) {
    Entry(coins, "{coins}");
    Show("Coins: {c}");
    EXPECT_EQ(log.Texts(Engine::LogType::Exception),
              std::vector<std::string>{"Wildcart {coins} not defined"});
    EXPECT_EQ(applicator->GetDynamicText(), nullptr);
    // Cleared so that the final count covers only what follows: two writes, a frame and a restart,
    // none of which may log again.
    log.Clear();
    coins->SetValue(3);
    applicator->SetValue(5);
    runtime.Step(0.02f);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(text->GetText(), "Coins: {c}");
    EXPECT_EQ(log.Count(Engine::LogType::Exception) + log.Count(Engine::LogType::Error), 0u)
        << "later values are ignored, not failed";
}

TEST_F(TextApplicatorTest, SmoothNumbersAnimateInRealTime) {
    coins->SetValue(0);
    Entry(coins, "{c}", 0, true);
    Show("{c}");
    EXPECT_EQ(text->GetText(), "0");
    coins->SetValue(100);
    // With the default settings a change takes half a second: from 0 to 100 it stands at 50 after
    // 0.25 s. The first value, by contrast, is shown without animation.
    Real(0.25f);
    EXPECT_EQ(text->GetText(), "50");
    Real(0.25f);
    EXPECT_EQ(text->GetText(), "100");
}

TEST_F(TextApplicatorTest, DisabledApplicatorsIgnoreChangesAndCatchUpWhenEnabled) {
    Entry(coins, "{c}");
    Show("{c}");
    root->SetActive(false);
    // The label keeps 1500 while inactive; on activation the applicator reads the current value,
    // so no change is lost.
    coins->SetValue(2);
    EXPECT_EQ(text->GetText(), "1500");
    root->SetActive(true);
    EXPECT_EQ(text->GetText(), "2");
}

TEST_F(TextApplicatorTest, OnlyIntegerAndFloatMembersCountAsNumbers) {
    auto* flag = Member<BoolProperty>(model, "Flag", "g-flag");
    auto* big = Member<LongProperty>(model, "Big", "g-big");
    auto* ratio = Member<DoubleProperty>(model, "Ratio", "g-ratio");
    auto* volume = Member<FloatProperty>(model, "Volume", "g-volume");
    struct Row {
        IDataModelMember* member;
        bool number;
    };
    // Long and double members count as numbers as well. Text, bool and a reference to nothing do
    // not.
    const Row rows[] = {{coins, true}, {big, true},   {ratio, true},   {volume, true},
                        {name, false}, {flag, false}, {nullptr, false}};
    for (const Row& r : rows) {
        Property<> p;
        p.SetReference(r.member);
        EXPECT_EQ(TextApplicator::IsNumberProperty(p), r.number);
    }
}

TEST_F(TextApplicatorTest, ACloningBinderRetargetsTheEntries) {
    auto* binderObject = Engine::SceneObject::Create("hud");
    binderObject->SetActive(false);
    auto* binder = binderObject->AddComponent<DataModelBinder>();
    binder->_modelDefinition = model;
    binder->_cloneDefinition = true;
    root->SetParent(binderObject);
    Entry(coins, "{c}");
    Entry(name, "{n}");
    text->SetText("{n}: {c}");
    // The parent is still inactive, so this alone starts nothing; activating the binder's object
    // brings both to life together.
    root->SetActive(true);
    binderObject->SetActive(true);
    runtime.Step(0.02f);
    DataModel* clone = binder->CurrentModel();
    ASSERT_NE(clone, model);
    IDataModelMember* member = nullptr;
    // The clone's member is found under the guid of the original, the key that both models share.
    ASSERT_TRUE(clone->MembersCache().TryGetMember("g-coins", member));
    auto* cloneCoins = dynamic_cast<IntProperty*>(member);
    ASSERT_NE(cloneCoins, nullptr);
    EXPECT_EQ(applicator->GetUsedMembers().size(), 2u);
    cloneCoins->SetValue(9);
    EXPECT_EQ(text->GetText(), "Tav: 9");
    coins->SetValue(4);
    EXPECT_EQ(text->GetText(), "Tav: 9") << "the definition no longer reaches the text";
}

} // namespace

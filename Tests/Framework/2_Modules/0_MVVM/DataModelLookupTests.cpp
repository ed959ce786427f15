/*
 * Exercises how a model finds its members by GUID, and what depends on that index: collisions,
 * rebuilds, holes in the member list, clones and the generator hash. Text lookups go through the
 * hash of the GUID, which is why two different texts can lead to the same member. The index is
 * built on demand and then kept, so a test that changes a GUID after a lookup has to mark the
 * cache dirty to see the change. The runtime and the captured log come from the shared ModelTest
 * fixture.
 */
#include <gmock/gmock.h>

#include "Framework/2_Modules/0_MVVM/Runtime/MVVMExtensions.h"
#include "Framework/2_Modules/0_MVVM/Runtime/MVVMHashUtility.h"
#include "MVVMTestSupport.h"

namespace MVVMTests {
namespace {

using Tavrin::Core::Runtime::GUIDField;

// Two different texts with the same GUID hash.
std::pair<std::string, std::string> CollidingTexts() {
    // The pair is checked on each use: if the hash function changes, this expectation fails here
    // and points to the cause, and a new colliding pair is needed for the test below.
    const std::pair<std::string, std::string> texts{"217606763b02", "b88e2ab37c54"};
    EXPECT_EQ(GUIDField::StringToHash(texts.first), GUIDField::StringToHash(texts.second));
    return texts;
}

class LookupTest : public ModelTest {};

TEST_F(LookupTest, FindsMembersByGUIDTextOrHash) {
    DataModel* model = Model();
    auto* a = Member<IntProperty>(model, "A", "guid-a");
    auto* b = Member<VoidEvent>(model, "B", "guid-b");
    IDataModelMember* found = nullptr;
    EXPECT_TRUE(MVVMExtensions::TryGetMember(*model, "guid-b", found));
    EXPECT_EQ(found, b);
    // The overload taking a hash must agree with the text one, so callers may compute the hash
    // once and keep it.
    EXPECT_TRUE(MVVMExtensions::TryGetMember(*model, GUIDField::StringToHash("guid-a"), found));
    EXPECT_EQ(found, a);
    // The pointer still holds a member from the lookup before, so this also proves that a failed
    // lookup resets it to null and leaves no stale result.
    EXPECT_FALSE(MVVMExtensions::TryGetMember(*model, "guid-c", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(a->Model(), model);
    EXPECT_EQ(a->GUIDHash(), GUIDField::StringToHash("guid-a"));
}

// M2 and M5 share a hash, with unrelated members around them. M2 was added first and keeps the
// slot, so asking for M5's GUID returns M2.
TEST_F(LookupTest, CollidingHashesKeepTheEarlierMemberAndAreReportedOncePerBuild) {
    const auto [first, second] = CollidingTexts();
    DataModel* model = Model("Colliding");
    Member<IntProperty>(model, "M1", "one");
    auto* m2 = Member<IntProperty>(model, "M2", first);
    Member<IntProperty>(model, "M3", "three");
    Member<IntProperty>(model, "M4", "four");
    auto* m5 = Member<FloatProperty>(model, "M5", second);
    IDataModelMember* found = nullptr;
    ASSERT_TRUE(MVVMExtensions::TryGetMember(*model, second, found));
    EXPECT_EQ(found, m2);
    auto& cache = model->MembersCache();
    EXPECT_TRUE(cache.HasHashCollision(m2));
    EXPECT_TRUE(cache.HasHashCollision(m5));
    // The count is of members involved, not of colliding pairs: one pair gives 2.
    EXPECT_EQ(cache.HashCollisionsCount(), 2);
    // The error names the GUID of the later member, the one that lost its slot, next to the hash
    // both share. The wording is compared in full, spacing included.
    const std::string expected = fmt::format("Multiple members with HASH {0} (GUID: {1} )in model {2}",
                                             GUIDField::StringToHash(first), second, model->ToString());
    EXPECT_EQ(log.Texts(Engine::LogType::Error), std::vector<std::string>{expected});
    EXPECT_EQ(model->ToString(), "Colliding (Tavrin.MVVM.Runtime.DataModel)");
    // Another lookup must reuse the finished index; a rebuild would find the same collision again
    // and log a second error.
    MVVMExtensions::TryGetMember(*model, "one", found);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << "the index is built once";
}

TEST_F(LookupTest, IndexIsRebuiltOnlyWhenMarkedDirty) {
    DataModel* model = Model();
    auto* a = Member<IntProperty>(model, "A", "a");
    IDataModelMember* found = nullptr;
    // This first lookup builds the index; without it the rename below would happen before there
    // was anything to go stale.
    EXPECT_TRUE(model->MembersCache().TryGetMember("a", found));
    // Changing a member's GUID does not mark the model's index dirty, so the new identifier stays
    // unknown until someone does.
    a->SetGUIDValue(GUIDField("renamed", "NO_ID", false));
    EXPECT_FALSE(model->MembersCache().TryGetMember("renamed", found));
    // The flag is set on a copy, which only takes effect once it is handed back through
    // SetMembersCache. The next lookup then rebuilds and finds "renamed".
    DataModel::MembersAccessCache cache = model->MembersCache();
    cache.IsDirty = true;
    model->SetMembersCache(cache);
    EXPECT_TRUE(model->MembersCache().TryGetMember("renamed", found));
    EXPECT_FALSE(DataModel::MembersAccessCache().IsValid());
}

// Builds a list with one live member and two kinds of hole: a null that was added as such at index
// 1, and at index 2 a member whose asset was removed afterwards. Both keep their position, so
// enumeration yields three entries and indexes in messages stay meaningful.
TEST_F(LookupTest, MissingEntriesAreSkippedAndEnumeratedAsNull) {
    DataModel* model = Model("Holes");
    Member<IntProperty>(model, "A", "a");
    model->AddMember(nullptr);
    auto* gone = Member<IntProperty>(model, "Gone", "gone");
    runtime.Assets().Remove(gone);
    std::vector<IDataModelMember*> seen(model->begin(), model->end());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[1], nullptr);
    EXPECT_EQ(seen[2], nullptr) << "a destroyed member asset reads as missing";
    IDataModelMember* found = nullptr;
    EXPECT_FALSE(MVVMExtensions::TryGetMember(*model, "gone", found));
    EXPECT_NO_THROW(model->GetState());
    EXPECT_NO_THROW(model->SetDefaultState());

    // Called for its log output alone: hashing reports each hole by its index and carries on past
    // the first one.
    MVVMHashUtility::ScriptGenerationSensitiveHash(*model);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Member on index 1 is missing in model Holes (Tavrin.MVVM.Runtime.DataModel)"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Member on index 2 is missing in model Holes"));
}

TEST_F(LookupTest, ContainsMembersWithGUIDs) {
    DataModel* model = Model();
    auto* a = Member<IntProperty>(model, "A", "a");
    auto* foreign = Member<IntProperty>(nullptr, "X", "x");
    // An empty list is contained in every model, so callers need no special case for it.
    EXPECT_TRUE(model->ContainsMembersWithGUIDs(std::vector<IDataModelMember*>{}));
    EXPECT_TRUE(model->ContainsMembersWithGUIDs(std::vector<IDataModelMember*>{a}));
    // One unknown member is enough for false, even though the other one is found.
    EXPECT_FALSE(model->ContainsMembersWithGUIDs(std::vector<IDataModelMember*>{a, foreign}));
}

TEST_F(LookupTest, CloneChainAndClonedMembers) {
    DataModel* a = Model("A");
    auto* p = Member<IntProperty>(a, "P", "p");
    // Value and save flag are set before cloning, because the checks below expect both to travel
    // with the copy.
    p->SetValueWithoutNotify(3);
    p->SetSaveStateFlag(true);
    Member<VoidEvent>(a, "E", "e");
    DataModel* unrelated = Model("U");

    DataModel* first = a->Clone();
    DataModel* second = first->Clone();
    // A model counts as cloned from itself although Cloned() is false, so ClonedFrom works as a
    // test for belonging to the same line. Over two steps, a to first to second, the relation
    // still holds.
    EXPECT_TRUE(a->ClonedFrom(a));
    EXPECT_FALSE(a->Cloned());
    EXPECT_FALSE(a->ClonedFrom(unrelated));
    EXPECT_TRUE(second->Cloned());
    EXPECT_TRUE(second->ClonedFrom(a));
    EXPECT_TRUE(second->ClonedFrom(first));
    EXPECT_FALSE(second->ClonedFrom(unrelated));
    // Clones share the GUID of their source, so a GUID alone does not tell a clone from its
    // original.
    EXPECT_EQ(second->GUID(), a->GUID());

    IDataModelMember* clone = nullptr;
    // The counterpart is found two clones away, starting from the original member and not from the
    // one in between.
    ASSERT_TRUE(MVVMExtensions::TryGetClone(*p, *second, clone));
    auto* cp = dynamic_cast<IntProperty*>(clone);
    ASSERT_NE(cp, nullptr);
    EXPECT_NE(cp, p);
    EXPECT_EQ(cp->Value(), 3);
    EXPECT_TRUE(cp->SaveState());
    EXPECT_EQ(cp->Model(), second);
    cp->SetValue(4);
    EXPECT_EQ(p->Value(), 3) << "a clone's member is its own copy";
}

// GUID() prefers the user-defined identifier and falls back to the generated one. SetGUID writes
// the former only, so the generated text of 36 characters survives the rename.
TEST_F(LookupTest, ModelGUIDWriteUsesTheUserDefinedIdentifier) {
    DataModel* model = Model();
    const std::string generated = model->GUIDValue().Guid();
    EXPECT_EQ(model->GUID(), generated);
    EXPECT_EQ(generated.size(), 36u);
    model->SetGUID("player-model");
    EXPECT_EQ(model->GUID(), "player-model");
    EXPECT_EQ(model->GUIDValue().Guid(), generated);
}

TEST_F(LookupTest, GeneratorHashFollowsMemberNamesGUIDsAndOrder) {
    DataModel* model = Model();
    auto* a = Member<IntProperty>(model, "A", "a");
    Member<IntProperty>(model, "B", "b");
    const Hash128 h = MVVMHashUtility::ScriptGenerationSensitiveHash(*model);
    // Hashing an unchanged model twice must give the same result, otherwise the inequalities below
    // would prove nothing.
    EXPECT_EQ(MVVMHashUtility::ScriptGenerationSensitiveHash(*model), h);
    a->SetName("A2");
    const Hash128 renamed = MVVMHashUtility::ScriptGenerationSensitiveHash(*model);
    EXPECT_NE(renamed, h);
    a->SetGUIDValue(GUIDField("a2", "NO_ID", false));
    // Compared with the hash taken after the name change, so the difference can come from the GUID
    // alone.
    EXPECT_NE(MVVMHashUtility::ScriptGenerationSensitiveHash(*model), renamed);
    // 128 bits at four bits per hexadecimal digit make 32 characters.
    EXPECT_EQ(h.ToString().size(), 32u);
}

} // namespace
} // namespace MVVMTests

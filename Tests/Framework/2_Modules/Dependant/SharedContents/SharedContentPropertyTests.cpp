/*
 * Tests the rules by which keyed show and hide requests decide whether shared content is visible,
 * and the request objects that issue them. The property keeps one set of keys for showing and one
 * for hiding; it is visible when the first has a key and the second has none. Requests reach it
 * directly, through request objects that hold a reference and a key, or through a requester
 * component that runs a list of them. The fixture records each raised state change, so the tests
 * compare both the final sets and the sequence of changes.
 */
#include "SharedContentsTestSupport.h"

#include "Framework/2_Modules/Dependant/SharedContents/Runtime/ShareContentExtensions.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentRequester.h"

namespace SharedContentsTests {
namespace {

using Keys = SharedContentElementProperty::Keys;

TEST_F(SharedContentTest, VisibleWhileSomeShowAndNoHideRequestIsActive) {
    property->ShowRequest("A", true);
    EXPECT_TRUE(property->CurrentState());
    property->HideRequest("B", true);
    EXPECT_FALSE(property->CurrentState());
    property->HideRequest("B", false);
    EXPECT_TRUE(property->CurrentState());
    property->ShowRequest("A", false);
    EXPECT_FALSE(property->CurrentState());
    // One entry per step: A shows, B hides, B's withdrawal shows again because A is still in its
    // set, and A's withdrawal hides.
    EXPECT_EQ(states, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SharedContentTest, RequestsCountOncePerKeyAndRaiseOnlyOnChange) {
    property->ShowRequest("A", true);
    property->ShowRequest("A", true);
    property->ShowRequest("B", true);
    // Three calls leave two keys, since the repeated "A" is stored once; only the first call
    // changed the state.
    EXPECT_EQ(property->ShowRequests(), 2);
    EXPECT_EQ(states, std::vector<bool>{true}) << "already shown keys change nothing";
    // One withdrawal of a key takes it away however often it was shown.
    property->ShowRequest("A", false);
    EXPECT_EQ(property->ShowRequestsKeys(), Keys{"B"});
    // Withdrawing a key that was never added does nothing, and "B" keeps the content visible.
    property->ShowRequest("missing", false);
    EXPECT_TRUE(property->CurrentState());
    // Setting the state directly follows the same rule.
    property->SetCurrentState(true);
    // The state was already true, so the call before this one raised nothing; only this one adds
    // an entry to the record.
    property->SetCurrentState(false);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

// One request kind together with the key sets expected after it has run once.
struct RequestCase {
    RequestType type;
    Keys show;
    Keys hide;
};

class RequestTypeTest : public SharedContentTest, public ::testing::WithParamInterface<RequestCase> {};

// Each kind from the same start: show {a, k}, hide {h}.
TEST_P(RequestTypeTest, EachKindActsOnItsSet) {
    property->ShowRequest("a", true);
    property->ShowRequest("k", true);
    property->HideRequest("h", true);
    GenericSharedContentRequest request(reference, GetParam().type);
    request.KeyProvider() = Tavrin::MVVM::Runtime::ValueProvider<Tavrin::MVVM::Runtime::NullableString>(
        Tavrin::MVVM::Runtime::NullableString("k"));
    // The request uses the key "k", which is in the show set but not in the hide set. NotShow
    // therefore has something to remove, Show adds nothing new, and NotHide finds nothing to
    // withdraw.
    request.GenericInvoke();
    EXPECT_EQ(property->ShowRequestsKeys(), GetParam().show);
    EXPECT_EQ(property->HideRequestsKeys(), GetParam().hide);
    // Derives the expected state from the expected sets. Only ClearHide leaves show keys with an
    // empty hide set, so it is the one case that ends visible; ClearAll empties both sets and ends
    // hidden.
    EXPECT_EQ(property->CurrentState(), !GetParam().show.empty() && GetParam().hide.empty());
}

// The two sets are independent: Hide puts "k" into the hide set and leaves it in the show set too.
// The clearing kinds ignore the key and empty whole sets.
INSTANTIATE_TEST_SUITE_P(Kinds, RequestTypeTest,
                         ::testing::Values(RequestCase{RequestType::Show, {"a", "k"}, {"h"}},
                                           RequestCase{RequestType::NotShow, {"a"}, {"h"}},
                                           RequestCase{RequestType::ClearShow, {}, {"h"}},
                                           RequestCase{RequestType::Hide, {"a", "k"}, {"h", "k"}},
                                           RequestCase{RequestType::NotHide, {"a", "k"}, {"h"}},
                                           RequestCase{RequestType::ClearHide, {"a", "k"}, {}},
                                           RequestCase{RequestType::ClearAll, {}, {}}));

TEST_F(SharedContentTest, KeysComeFromTheProviderWithFallbacks) {
    // The default key is a constant.
    SharedContentRequest plain(reference);
    plain.InvokeRequest(RequestType::Show);
    EXPECT_EQ(property->ShowRequestsKeys(), Keys{"request-key"});
    // A key provider without a value gives the empty key.
    SharedContentRequest empty(reference, "x");
    // The provider takes the place of the "x" given at construction. As it has no value, the
    // request falls back to the empty string, not to "x".
    empty.KeyProvider() =
        Tavrin::MVVM::Runtime::ValueProvider<Tavrin::MVVM::Runtime::NullableString>(std::nullopt);
    empty.InvokeRequest(RequestType::Hide);
    EXPECT_EQ(property->HideRequestsKeys(), Keys{""});
    // A state request picks its kind by the state.
    StatableSharedContentRequest statable(reference, RequestType::Hide, RequestType::NotHide);
    // This request has the default key, so the hide set now holds "request-key" beside the empty
    // key, which makes two.
    statable.InvokeState(true);
    EXPECT_EQ(property->HideRequests(), 2);
    statable.InvokeState(false);
    // The false state ran NotHide with the default key, which removed only that key; the empty key
    // from the earlier request stays.
    EXPECT_EQ(property->HideRequestsKeys(), Keys{""});
}

TEST_F(SharedContentTest, ARequestWithoutASharedElementPropertyIsANullReference) {
    SharedContentRequest unbound{SharedContentReference()};
    // Construction without a property is accepted, and the error comes when the request is
    // invoked. The lookup helper below returns null for the same reference instead of throwing.
    EXPECT_THROW(unbound.InvokeRequest(RequestType::Show), Engine::NullReferenceError);
    EXPECT_EQ(ShareContentExtensions::GetShareContentMember(SharedContentReference()), nullptr);
}

TEST_F(SharedContentTest, TwoRequestsWithOneKeyShareIt) {
    StatableSharedContentRequest first(reference, RequestType::Show, RequestType::NotShow);
    StatableSharedContentRequest second(reference, RequestType::Show, RequestType::NotShow);
    first.InvokeState(true);
    second.InvokeState(true);
    // Both requests use the default key, and the set stores keys, not the objects that sent them.
    // Two shows thus leave one entry, and a single withdrawal empties the set although second has
    // not withdrawn.
    first.InvokeState(false);
    EXPECT_FALSE(property->CurrentState()) << "the shared key is withdrawn for both";
}

TEST_F(SharedContentTest, KeysDebugDescribesBothSets) {
    // The expected texts are exact, line breaks included: a break comes before "All empty!" and
    // before the show list, but not before a hide list that stands alone.
    EXPECT_EQ(property->KeysDebugText(), "Share Content debug for \"TopBar\".\nAll empty!");
    property->HideRequest("h", true);
    EXPECT_EQ(property->KeysDebugText(), "Share Content debug for \"TopBar\".Hide Requests: h; ");
    property->ShowRequest("a", true);
    property->ShowRequest("b", true);
    EXPECT_EQ(property->KeysDebugText(),
              "Share Content debug for \"TopBar\".\nShow Requests: a; b; | Hide Requests: h; ");
    // With the hide set empty, the logged text ends after the show list and has no bar separator.
    property->ClearHideRequests();
    property->KeysDebug();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Log, "Share Content debug for \"TopBar\".\nShow Requests: a; b; "));
}

TEST_F(SharedContentTest, RequesterAppliesItsRequestsInOrder) {
    auto* requester = Engine::SceneObject::Create("Requester")->AddComponent<SharedContentRequester>();
    // All three requests use the default key. Show makes the content visible, Hide puts the key in
    // the other set and conceals it, and NotHide takes it out again, giving true, false, true;
    // another order would give another record.
    requester->Requests() = {GenericSharedContentRequest(reference, RequestType::Show),
                             GenericSharedContentRequest(reference, RequestType::Hide),
                             GenericSharedContentRequest(reference, RequestType::NotHide)};
    requester->Invoke();
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
}

TEST_F(SharedContentTest, AuthoredRequestersReadTheirRequests) {
    const nlohmann::json objects = nlohmann::json::parse(R"([{
        "name": "Button", "components": [{ "$type": "Tavrin.SharedContents.Runtime.SharedContentRequester",
            "_requests": [
                { "_key": "a", "_sharedContent": { "$asset": "bar" }, "_requestType": "Show" },
                { "_key": "b", "_sharedContent": { "$asset": "bar" }, "_requestType": "Hide" },
                { "_sharedContent": { "$asset": "bar" }, "_requestType": "Show" }
            ] }]
    }])");
    Engine::ReadContext ctx;
    // Stands in for the asset database: the authored "bar" resolves to the fixture's property and
    // any other id to null. It has to be set before the objects are built with this context.
    ctx.resolveAsset = [this](const std::string& guid) -> Engine::Asset* {
        return guid == "bar" ? property : nullptr;
    };
    auto roots = Engine::ContentLoader::BuildObjects(objects, &runtime.DefaultScene(), ctx);
    ASSERT_EQ(roots.size(), 1u);
    roots[0]->GetComponent<SharedContentRequester>()->Invoke();
    // The third authored request has no "_key", so it arrives under the default key beside "a".
    EXPECT_EQ(property->ShowRequestsKeys(), (SharedContentElementProperty::Keys{"a", "request-key"}));
    EXPECT_EQ(property->HideRequestsKeys(), SharedContentElementProperty::Keys{"b"});
    Engine::DestroyImmediate(roots[0]);
}

} // namespace
} // namespace SharedContentsTests

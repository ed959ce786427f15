/*
 * Builds small scene graphs and checks how LinearResolver moves through them: forwards, backwards,
 * by GUID and by scene path. The fixture supplies three handles, and the tests treat E as the
 * entry of the graph. Walks may be open, may cycle through the entry or may loop without it, so
 * they are collected under a cap. Failed lookups are expected to come back as a false result,
 * while broken graph data shows up in the captured log or as an exception.
 */
#include <gtest/gtest.h>

#include "Framework/2_Modules/2_SceneManagement/Runtime/WorldGraph/LinearResolver.h"
#include "SceneFlowTestSupport.h"

using namespace Tavrin::SceneManagement::Runtime;

namespace {

class WorldGraphTest : public SceneFlowTests::RuntimeTest {
protected:
    WorldGraphTest() : E(MakeHandle("E")), A(MakeHandle("A")), B(MakeHandle("B")) {}

    // Turns a walk into a vector that can be compared in one step. An endless walk over a cycle
    // has no end of its own, so the cap is what lets this return. A walk cut off by the cap comes
    // back with exactly cap handles, which makes a runaway walk fail the comparison instead of
    // hanging.
    static std::vector<SceneHandle*> Collect(const LinearResolver& resolver, bool endless,
                                             std::size_t cap = 20) {
        std::vector<SceneHandle*> out;
        // Leaving the loop early only helps because the handles are produced one at a time; a full
        // list of an endless walk could never be built first.
        for (SceneHandle* h : resolver.CollectScenes(endless)) {
            out.push_back(h);
            if (out.size() >= cap) {
                break;
            }
        }
        return out;
    }

    SceneHandle* E;
    SceneHandle* A;
    SceneHandle* B;
};

TEST_F(WorldGraphTest, OpenChainWalksToTheLastSceneAndHasNoPreviousAtTheEntry) {
    LinearResolver resolver(MakeGraph({E, A, B}, {{E, A}, {A, B}}));
    EXPECT_EQ(Collect(resolver, false), (std::vector<SceneHandle*>{E, A, B}));
    EXPECT_FALSE(resolver.ResolveNext(B));
    const ResolveResult next = resolver.ResolveNext(E);
    ASSERT_TRUE(next);
    EXPECT_EQ(next.ownPassage(), EntryOf(E));
    EXPECT_EQ(next.connectedHandle(), A);
    EXPECT_EQ(next.connectedPassage(), EntryOf(A));

    // The link E to A is read backwards here. The own side still belongs to the scene that was
    // asked about, so A's passage is now the own one and E's the connected one.
    const ResolveResult previous = resolver.ResolvePrevious(A);
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous.connectedHandle(), E);
    EXPECT_EQ(previous.connectedPassage(), EntryOf(E));
    EXPECT_EQ(previous.ownPassage(), EntryOf(A));
    EXPECT_EQ(resolver.ResolvePrevious(B).connectedHandle(), A);
    EXPECT_FALSE(resolver.ResolvePrevious(E));
}

TEST_F(WorldGraphTest, CycleThroughTheEntryStopsAtTheEntryAndWrapsBothWays) {
    LinearResolver resolver(MakeGraph({E, A, B}, {{E, A}, {A, B}, {B, E}}));
    EXPECT_EQ(Collect(resolver, false), (std::vector<SceneHandle*>{E, A, B}));
    // Seven handles over a cycle of three are two full laps and then E once more.
    EXPECT_EQ(Collect(resolver, true, 7), (std::vector<SceneHandle*>{E, A, B, E, A, B, E}));
    EXPECT_EQ(resolver.ResolveNext(B).connectedHandle(), E);
    EXPECT_EQ(resolver.ResolvePrevious(E).connectedHandle(), B);
}

TEST_F(WorldGraphTest, EntryLinkedToItselfIsPassedTwice) {
    LinearResolver resolver(MakeGraph({E}, {{E, E}}));
    // Unlike the longer cycle, where the returning entry is left out, a self link gives E a second
    // time before the walk ends.
    EXPECT_EQ(Collect(resolver, false), (std::vector<SceneHandle*>{E, E}));
}

TEST_F(WorldGraphTest, LoopThatMissesTheEntryEndsWithAnError) {
    // E -> A -> B -> A -> ... never comes back to E.
    LinearResolver resolver(MakeGraph({E, A, B}, {{E, A}, {A, B}, {B, A}}));
    // The cap of 50 is far above the three scenes, so an equal result means that the walk stopped
    // by itself. After E, A and B the next scene would be A again, and that is the scene the error
    // names.
    EXPECT_EQ(Collect(resolver, false, 50), (std::vector<SceneHandle*>{E, A, B}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "loops at A"));
    // A static walk over the graph ends the same way.
    std::size_t count = 0;
    for (SceneHandle* h : LinearResolver::CollectScenes(resolver.Graph(), false)) {
        (void)h;
        // Ends the test at the fiftieth step if the walk does not stop, so a regression fails
        // instead of hanging.
        ASSERT_LT(++count, 50u);
    }
    EXPECT_EQ(count, 3u);
}

TEST_F(WorldGraphTest, PreviousOfANodeOffTheChainEndsEvenWhenTheChainLoops) {
    SceneHandle* C = MakeHandle("C");
    LinearResolver resolver(MakeGraph({E, A, B, C}, {{E, A}, {A, B}, {B, A}}));
    // C has no link in or out, so the search for its predecessor goes round A and B without a
    // match and has to notice the loop to finish.
    EXPECT_FALSE(resolver.ResolvePrevious(C));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "loops at"));
    // The loop does not spoil scenes on the chain: A to B is met before anything repeats.
    EXPECT_EQ(resolver.ResolvePrevious(B).connectedHandle(), A);
}

TEST_F(WorldGraphTest, UnknownEmptyAndForeignStartsFailWithoutThrowing) {
    SceneHandle* stranger = MakeHandle("Stranger");
    LinearResolver resolver(MakeGraph({E, A}, {{E, A}}));
    EXPECT_FALSE(resolver.ResolveNext(nullptr));
    EXPECT_FALSE(resolver.ResolveNext(stranger));
    EXPECT_FALSE(resolver.ResolvePrevious(nullptr));
    EXPECT_FALSE(resolver.ResolvePrevious(stranger));
    EXPECT_FALSE(resolver.ResolveNext(A)); // a node without connections
}

TEST_F(WorldGraphTest, ResolveGUIDFallsBackToTheEntryAndFailsWithoutOne) {
    LinearResolver resolver(MakeGraph({E, A}, {{E, A}}));
    EXPECT_EQ(resolver.ResolveGUID(A->GUID()).connectedHandle(), A);
    EXPECT_EQ(resolver.ResolveGUID("").connectedHandle(), E);
    // An unknown GUID is no failure while there is an entry, so a true result does not prove that
    // the GUID was found.
    EXPECT_EQ(resolver.ResolveGUID("no such guid").connectedHandle(), E);

    WorldGraph* noEntry = MakeGraph({E, A}, {{E, A}}, "NoEntry");
    // Without an entry the fallback has nothing to return and a walk has no start, yet a GUID that
    // is in the graph still resolves.
    noEntry->SetEntryPoint(nullptr);
    LinearResolver open(noEntry);
    EXPECT_FALSE(open.ResolveGUID(""));
    EXPECT_EQ(open.ResolveGUID(A->GUID()).connectedHandle(), A);
    EXPECT_TRUE(Collect(open, false).empty());
}

TEST_F(WorldGraphTest, HandlesAreMatchedByGUIDNotByIdentity) {
    LinearResolver resolver(MakeGraph({E, A}, {{E, A}}));
    SceneHandle* twin = MakeHandle("Twin");
    // The twin is not a node of the graph. Sharing E's GUID is enough to land on E's node, so its
    // next scene is A.
    twin->SetGUIDField(E->GUIDField());
    EXPECT_EQ(resolver.ResolveNext(twin).connectedHandle(), A);
}

TEST_F(WorldGraphTest, DuplicateNodesAreLoggedAndTheFirstWins) {
    WorldGraph* graph = MakeGraph({E, A}, {{E, A}});
    // The second node for E leads to B instead of A, so the target found below tells which of the
    // two was kept.
    graph->EditNodes().emplace_back(E, std::vector<Connection>{Connection(EntryOf(E), EntryOf(B))});
    graph->EditNodes().emplace_back(nullptr, std::vector<Connection>{});
    // The node list was edited directly, so the hook is called by hand to process it again. The
    // node with a null handle is dropped as well, which leaves E and A.
    graph->OnAfterDeserialize();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Log,
                     "There is duplicate entries of SceneHandle's in nodes list, they will be ignored"));
    EXPECT_EQ(graph->GetAllSceneHandles(), (std::vector<SceneHandle*>{E, A}));
    EXPECT_EQ(graph->GetConnections(E).size(), 1u);
    EXPECT_EQ(graph->GetConnections(E)[0].To(), EntryOf(A));
    EXPECT_TRUE(graph->GetConnections(B).empty());
    EXPECT_FALSE(graph->ContainsNode(B));
}

TEST_F(WorldGraphTest, DuplicateGUIDsMakeTheResolverFail) {
    // Here two different handles share one GUID. That is stricter than a repeated node, which is
    // only logged: building the resolver throws.
    A->SetGUIDField(E->GUIDField());
    EXPECT_THROW(LinearResolver(MakeGraph({E, A}, {{E, A}})), Engine::DuplicateKeyError);
}

TEST_F(WorldGraphTest, ScenePathLookupIgnoresCaseButNeedsTheBuildFlag) {
    LinearResolver resolver(MakeGraph({E, A}, {{E, A}}));
    SceneHandle* found = nullptr;
    EXPECT_TRUE(resolver.TryGetHandleFromScenePath("scenes/a.JSON", found));
    EXPECT_EQ(found, A);
    // The path stays the same and only the flag is turned off, so the failure below comes from the
    // flag alone.
    A->SetPath(A->Path(), false);
    EXPECT_FALSE(resolver.TryGetHandleFromScenePath("Scenes/A.json", found));
    // The failed lookup clears the output; it still held A from the successful call.
    EXPECT_EQ(found, nullptr);
}

} // namespace

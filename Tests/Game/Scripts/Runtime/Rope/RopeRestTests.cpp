// A rope at rest sleeps as a plain chain does and wakes on whatever changes it; a tied rope without
// attraction settles instead of winding itself up.
#include <functional>

#include "RopeTestSupport.h"

namespace RopeTests {
namespace {

class RopeRestTest : public RopeTest {
protected:
    struct Tied {
        Rope* rope = nullptr;
        SceneObject* post = nullptr;   // end A's parent (a static point)
        Rigidbody* platform = nullptr; // end B's body (kinematic)
    };

    // The shipped rope hung between a post and a kinematic platform 6 m apart, attraction off.
    Tied TieAt(float x) {
        Tied t;
        const Vector3 a(x, 5, 0), b(x, 5, 6);
        t.post = Make("post", a);
        SceneObject* platform = Make("platform", b);
        t.platform = platform->AddComponent<Rigidbody>();
        t.platform->SetIsKinematic(true);
        t.rope = NewRope(a);
        t.rope->GetTransform().SetRotation(LookRotation(Vector3(0, 0, -1)));
        t.rope->SetAttractionEnabled(false);
        t.rope->MakeConnection(ConnectionPoint::Static(&t.post->GetTransform(), a, {0, 0, 1}),
                               ConnectionPoint::Dynamic(t.platform, b, {0, 0, -1}), true);
        return t;
    }

    static int Sleeping(const Rope& rope) {
        int n = 0;
        for (RopeSegment* s : rope.EnumerateSegments()) {
            n += s->Rigidbody()->IsSleeping() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(RopeRestTest, ARopeAtRestSleepsAndWakesOnWhatChangesIt) {
    struct Case {
        const char* what;
        std::function<void(Tied&)> change;
    };
    const std::vector<Case> cases = {
        {"its static end's parent moved",
         [](Tied& t) {
             t.post->GetTransform().SetPosition(t.post->GetTransform().Position() + Vector3(0, 0.3f, 0));
         }},
        {"its kinematic end's body moved",
         [](Tied& t) { t.platform->MovePosition(t.platform->Position() + Vector3(0, 0, 0.3f)); }},
        {"its length changed", [](Tied& t) { t.rope->SetLength(t.rope->Length() + 1); }},
        {"a segment was hit",
         [](Tied& t) {
             (*++t.rope->EnumerateSegments().begin())
                 ->Rigidbody()
                 ->AddForce(Vector3(0, 2, 0), ForceMode::Impulse);
         }},
        {"attraction was switched on", [](Tied& t) { t.rope->SetAttractionEnabled(true); }},
    };
    std::vector<Tied> ropes;
    for (std::size_t i = 0; i <= cases.size(); ++i) {
        ropes.push_back(TieAt(static_cast<float>(i) * 3));
    }
    // A swing of the soft rope dies down within some 10 s; then it must sleep, as chains do.
    Frames(1000);
    for (const Tied& t : ropes) {
        EXPECT_EQ(Sleeping(*t.rope), t.rope->FullLength());
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].change(ropes[i]);
        Frames(2);
        EXPECT_EQ(Sleeping(*ropes[i].rope), 0) << cases[i].what;
        // The last rope is never touched: it sleeps on.
        EXPECT_EQ(Sleeping(*ropes.back().rope), ropes.back().rope->FullLength()) << cases[i].what;
    }
    // Woken by attraction, the rope keeps pulling while the blend runs.
    Frames(40);
    EXPECT_EQ(Sleeping(*ropes[cases.size() - 1].rope), 0);
}

TEST_F(RopeRestTest, TiedBoxesWithoutAttractionSettle) {
    auto* floor = Make("floor", {0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    auto box = [&](const std::string& name, Vector3 at) {
        SceneObject* o = Make(name, at);
        o->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f));
        return o->AddComponent<Rigidbody>();
    };
    Rigidbody* a = box("a", {0, 0.25f, 0});
    Rigidbody* b = box("b", {5, 0.25f, 0});
    Rope* rope = NewRope({0.25f, 0.25f, 0});
    rope->GetTransform().SetRotation(LookRotation(Vector3(-1, 0, 0)));
    rope->SetAttractionEnabled(false);
    rope->MakeConnection(ConnectionPoint::Dynamic(a, {0.25f, 0.25f, 0}, {1, 0, 0}),
                         ConnectionPoint::Dynamic(b, {4.75f, 0.25f, 0}, {-1, 0, 0}), true);
    // No segment covers more than the spacing between segments in one step.
    const float bound = rope->DistanceBetweenSegments() / 0.02f;
    float fastest = 0;
    float last = 0;
    for (int i = 0; i < 500; ++i) {
        runtime.Step(0.02f);
        last = 0;
        for (RopeSegment* s : rope->EnumerateSegments()) {
            last = std::max(last, glm::length(s->Rigidbody()->Velocity()));
        }
        fastest = std::max(fastest, last);
    }
    EXPECT_LT(fastest, bound);
    EXPECT_LT(last, 1.0f);
}

} // namespace
} // namespace RopeTests

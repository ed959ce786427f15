/*
 * Checks equipment that comes off its wearer and equipment that changes material when its
 * character dies. The first group builds a helmet under a plain holder, detaches it by rope or by
 * a direct call, and counts both the event of the instance and the static one, which must agree.
 * The second group puts a helmet on an enemy from content, kills the enemy through its damage
 * component and compares the renderers' shared materials by pointer.
 */
#include "Engine/Rendering/Renderer.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/CharacterEquipment.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/DetachableEquipment.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/EquipmentTestSupport.h"

namespace EquipmentTests {
namespace {

using Game::Scripts::Runtime::Damage;
using Game::Scripts::Runtime::ExtendedCharacters::Equipment::CharacterEquipment;
using Game::Scripts::Runtime::ExtendedCharacters::Equipment::DetachableEquipment;
using Game::Scripts::Runtime::Weapons::ConnectedPoint;

// A helmet worn by a holder object: kinematic, parented, with a record of its detachments.
class DetachableTest : public EquipmentTest {
protected:
    DetachableTest() {
        holder = Engine::SceneObject::Create("wearer");
        holder->GetTransform().SetPosition({0, 2, 0});
        helmet = Engine::SceneObject::Create("helmet", holder);
        // The helmet's world position is (0, 2.5, 0), which is why the rope posts below stand at
        // height 2.5, level with it.
        helmet->GetTransform().SetLocalPosition({0, 0.5f, 0});
        helmet->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.3f));
        body = helmet->AddComponent<Engine::Rigidbody>();
        equipment = helmet->AddComponent<DetachableEquipment>();
        equipment->Detached.Subscribe(this, [this](DetachableEquipment* e, const ConnectedPoint&) {
            EXPECT_EQ(e, equipment);
            ++detached;
        });
        // The static event reports detachments of all such equipment, so it gets a counter of its
        // own beside the one for this helmet.
        DetachableEquipment::sDetached.Subscribe(
            this, [this](DetachableEquipment*, const ConnectedPoint&) { ++sDetached; });
    }
    // The static event outlives the fixture, and its callback captures this object; left
    // subscribed, it would write to a destroyed counter when a later test detaches something.
    ~DetachableTest() override { DetachableEquipment::sDetached.Unsubscribe(this); }

    Engine::SceneObject* holder = nullptr;
    Engine::SceneObject* helmet = nullptr;
    Engine::Rigidbody* body = nullptr;
    DetachableEquipment* equipment = nullptr;
    int detached = 0;
    int sDetached = 0;
};

TEST_F(DetachableTest, IsKinematicAndAttachedUntilARopeIsTied) {
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(equipment->IsDetached());
    EXPECT_EQ(equipment->GetRopetAgent(), equipment);
    EXPECT_EQ(equipment->ConnectionConfig(), Game::Scripts::Runtime::ConnectionConfig(false, 0.5f));
}

// One row for each pairing of the setting with the kind of tie. Equipment detaches when the tie is
// finite or when the setting is off, so only a setting of true with a tie that is not finite holds
// on.
struct TieCase {
    const char* name;
    bool detachOnFiniteConnection;
    bool finite;
    bool detaches;
};

class DetachableTieTest : public DetachableTest, public ::testing::WithParamInterface<TieCase> {};

TEST_P(DetachableTieTest, ARopeTiedToItDetachesItOnceKeepingItsWorldPose) {
    ASSERT_TRUE(loaded);
    equipment->SetDetachOnFiniteConnection(GetParam().detachOnFiniteConnection);
    // Taken before the tie because detaching removes the parent. If only the local offset
    // survived, the helmet would jump from height 2.5 to 0.5.
    const Engine::Vector3 before = helmet->GetTransform().Position();
    Rope* rope = Tie(body, {3, 2.5f, 0}, GetParam().finite);

    EXPECT_EQ(StaticMeshesUnder(rope->CurrentConnection()->B().ConnectedAnchor.Get()), 1)
        << "the small rope mesh is wound on whatever the tie does";
    EXPECT_EQ(equipment->IsDetached(), GetParam().detaches);
    EXPECT_EQ(detached, GetParam().detaches ? 1 : 0);
    EXPECT_EQ(sDetached, detached);
    EXPECT_EQ(body->IsKinematic(), !GetParam().detaches);
    EXPECT_EQ(helmet->Parent() == nullptr, GetParam().detaches);
    EXPECT_NEAR(glm::distance(helmet->GetTransform().Position(), before), 0, 1e-5f);

    // Tying again (or the second shot) never detaches a second time.
    rope->MakeConnection(ConnectionPoint::Static(Post({-3, 2.5f, 0}), {-3, 2.5f, 0}, {0, -1, 0}),
                         rope->CurrentConnection()->B().OriginalPoint, true);
    // This second tie is finite, so the row that held on at first detaches only now, going from 0
    // to 1, while the other three stay at 1. All rows therefore end with the same counts.
    EXPECT_TRUE(equipment->IsDetached());
    EXPECT_EQ(detached, 1);
    EXPECT_EQ(sDetached, 1);
}

// The row name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DetachableTieTest,
                         ::testing::Values(TieCase{"anyRope", false, false, true},
                                           TieCase{"anyRopeTiedAtBothEnds", false, true, true},
                                           TieCase{"finiteOnlyHangingFromTheGun", true, false, false},
                                           TieCase{"finiteOnlyTiedAtBothEnds", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetachableTest, DetachedEquipmentFallsFreeAndDetachingTwiceRaisesOnce) {
    ASSERT_TRUE(loaded);
    // The counter replaces the sound in the component's field, so it has to be in place before the
    // first detach.
    int& sounds = CountPlays(equipment, "_detachSound");
    // An empty connection point is enough: detaching does not depend on a real rope.
    equipment->Detach(ConnectedPoint());
    equipment->Detach(ConnectedPoint());
    EXPECT_EQ(detached, 1);
    EXPECT_EQ(sDetached, 1);
    EXPECT_EQ(sounds, 1);
    const float height = helmet->GetTransform().Position().y;
    Frames(10);
    EXPECT_LT(helmet->GetTransform().Position().y, height - 0.05f) << "detached equipment is a dynamic body";
    // A helmet still parented would be carried along to x = 5; a free one stays near x = 0, hence
    // the limit of 1.
    holder->GetTransform().SetPosition({5, 2, 0});
    Frames(1);
    EXPECT_LT(helmet->GetTransform().Position().x, 1) << "and no longer follows its wearer";
}

// An enemy from content wearing a two-slot helmet whose equipment module was authored empty.
class CharacterEquipmentTest : public EquipmentTest {
protected:
    // Builds the enemy with its helmet under an inactive holder and switches the holder on last,
    // so the equipment starts with its character, renderers and settings all in place. The extra
    // frame lets start-up work finish before a test acts.
    Engine::SceneObject* SpawnWearing(bool setDeadMaterial) {
        auto* holderObject = Engine::SceneObject::Create("holder");
        holderObject->SetActive(false);
        Engine::SceneObject* o =
            runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("enemy"), holderObject);
        auto* helmet = Engine::SceneObject::Create("Helmet", o);
        // The renderer sits on a child of the helmet, not on the helmet itself, so the equipment
        // has to search its hierarchy to find it.
        auto* model = Engine::SceneObject::Create("Model", helmet);
        helmetRenderer = model->AddComponent<Engine::MeshRenderer>();
        helmetRenderer->SetSharedMaterials({&paint, &metal});
        // This renderer belongs to the enemy but lies outside the helmet. It serves as the control
        // that must keep its paint.
        auto* body = Engine::SceneObject::Create("Body", o);
        bodyRenderer = body->AddComponent<Engine::MeshRenderer>();
        bodyRenderer->SetSharedMaterials({&paint});
        equipment = helmet->AddComponent<CharacterEquipment>();
        equipment->SetSetDeadMaterial(setDeadMaterial);
        DamagableOf(o)->SetDeadMaterials({&dead});
        holderObject->SetActive(true);
        Frames(1);
        return o;
    }

    Engine::Material& paint = *Engine::Material::Create(nullptr, "paint");
    Engine::Material& metal = *Engine::Material::Create(nullptr, "metal");
    Engine::Material& dead = *Engine::Material::Create(nullptr, "dead");
    Engine::MeshRenderer* helmetRenderer = nullptr;
    Engine::MeshRenderer* bodyRenderer = nullptr;
    CharacterEquipment* equipment = nullptr;
};

TEST_F(CharacterEquipmentTest, AtDeathEverySlotOfTheEquipmentTakesTheEquipmentMaterial) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnWearing(true);
    ASSERT_EQ(equipment->Renderers().size(), 1u) << "an empty list is every renderer below the equipment";
    // Infinite damage kills whatever health the content gives the enemy.
    DamagableOf(enemy)->TakeDamage(Damage::Infinity());
    ASSERT_TRUE(DamagableOf(enemy)->Dead());
    EXPECT_EQ(helmetRenderer->SharedMaterials(), (std::vector<Engine::Material*>{&dead, &dead}))
        << "without an equipment material of its own the character's first dead material serves";
    EXPECT_EQ(bodyRenderer->SharedMaterials(), (std::vector<Engine::Material*>{&paint}));
}

// The character still has a dead material to offer here, so the switched-off setting alone keeps
// the helmet's look.
TEST_F(CharacterEquipmentTest, WithDeadMaterialsOffTheEquipmentKeepsItsLook) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnWearing(false);
    DamagableOf(enemy)->TakeDamage(Damage::Infinity());
    EXPECT_EQ(helmetRenderer->SharedMaterials(), (std::vector<Engine::Material*>{&paint, &metal}));
}

TEST_F(CharacterEquipmentTest, WithoutAnyMaterialToTakeTheEquipmentKeepsItsLook) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnWearing(true);
    // The list is emptied after start-up. The helmet keeps its look only if the equipment reads
    // the character's materials at death and not from a copy taken earlier.
    DamagableOf(enemy)->SetDeadMaterials({});
    DamagableOf(enemy)->TakeDamage(Damage::Infinity());
    EXPECT_EQ(helmetRenderer->SharedMaterials(), (std::vector<Engine::Material*>{&paint, &metal}));
}

TEST_F(CharacterEquipmentTest, DestroyedEquipmentNoLongerListensToItsCharacter) {
    ASSERT_TRUE(loaded);
    Engine::SceneObject* enemy = SpawnWearing(true);
    // Other components may listen to the same event, so the test compares with the count before
    // and not with zero.
    const std::size_t listening = DamagableOf(enemy)->Died.Count();
    Engine::DestroyImmediate(&equipment->Engine::Component::Owner());
    EXPECT_EQ(DamagableOf(enemy)->Died.Count(), listening - 1);
    // Dying now raises the event once more; a callback left behind would run on the destroyed
    // equipment.
    DamagableOf(enemy)->TakeDamage(Damage::Infinity());
    EXPECT_TRUE(DamagableOf(enemy)->Dead());
}

} // namespace
} // namespace EquipmentTests

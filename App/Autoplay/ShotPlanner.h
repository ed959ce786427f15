#pragma once

// The autoplay's choice of shots in a section, and its fingers: each rope is two shots (the first
// hangs it from the gun, the second ties it), each shot a press, a short drag and a release at the
// target's screen point, read again at the release because targets move. Melee hits are deadly, so
// a fighter walking up to the player is roped before anything else: a rope caught by an ordinary
// enemy turns it into a ragdoll, a tied one holds a boss.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Input/InputSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/CharacterCombat.h"
#include "Game/Scripts/Runtime/Characters/CharacterKinematicRagdoll.h"
#include "Game/Scripts/Runtime/Characters/DamagableCharacter.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Hostage.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/CharacterFollower.h"
#include "Game/Scripts/Runtime/Characters/Player/Modules/Player.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"
#include "Game/Scripts/Runtime/Damage/DefaultDamageDealer.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Equipment/DetachableEquipment.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Glider/Glider.h"
#include "Game/Scripts/Runtime/ExtendedCharacters/Glider/GliderCharacterController.h"
#include "Game/Scripts/Runtime/Level/Actors/Cage.h"
#include "Game/Scripts/Runtime/Level/Actors/CageElement.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ActivateLever.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Box.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/CollisionSoundInvoker.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DamageDealer.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/DeathWall.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Drone.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ExplosionObject.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Fan.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Saw.h"
#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/SpikeWall.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "ScreenAim.h"

namespace Autoplay {

inline Game::Scripts::Runtime::Characters::DamagableCharacter*
DamagableOf(const Game::Scripts::Runtime::Characters::Enemy* enemy) {
    ::Character* character = enemy ? enemy->Owner() : nullptr;
    return character ? character->Modules().Get<Game::Scripts::Runtime::Characters::DamagableCharacter>()
                     : nullptr;
}

inline bool Alive(const Game::Scripts::Runtime::Characters::Enemy* enemy) {
    auto* damagable = DamagableOf(enemy);
    return damagable && !damagable->Dead() && damagable->Engine::Component::Owner().ActiveInHierarchy();
}

// What names a part in logs: the character it belongs to, else the top object of its prop below the
// section (a rider knocked off its glider is a character of its own).
inline const Engine::SceneObject* PropRoot(const Engine::SceneObject* object) {
    for (const Engine::SceneObject* o = object; o; o = o->Parent()) {
        if (o->GetComponent<::Character>()) {
            return o;
        }
    }
    while (object && object->Parent() && object->Parent()->Parent() &&
           !object->Parent()->GetComponent<Game::Scripts::Runtime::Level::LevelSection>()) {
        object = object->Parent();
    }
    return object;
}

// What killed a character, as a player would tell it.
inline std::string CauseOfDeath(const Game::Scripts::Runtime::Characters::DamagableCharacter& victim,
                                const Game::Scripts::Runtime::DamageResult& result) {
    const Game::Scripts::Runtime::Damage& damage = result.Damage;
    if (const Engine::Component* agent = damage.Agent.Get()) {
        return PropRoot(&agent->Owner())->Name();
    }
    if (damage.Dealer == &victim) {
        return "rope hits";
    }
    if (damage.Dealer == &Game::Scripts::Runtime::DefaultDamageDealer::Instance()) {
        return damage.IsCritical ? "head torn off" : "torn limbs";
    }
    if (const auto* dealer = dynamic_cast<const Engine::Component*>(damage.Dealer)) {
        return PropRoot(&dealer->Owner())->Name();
    }
    return "an unknown hand";
}

// What a shot landed on: the prop or character, and the part of it when that is another object
// ("Enemy0 (Spine)", "Saw", "Floor").
inline std::string Describe(const Engine::RaycastHit& hit) {
    const Engine::SceneObject* part = &hit.collider->Owner();
    const Engine::SceneObject* root = PropRoot(part);
    return root == part ? root->Name() : fmt::format("{0} ({1})", root->Name(), part->Name());
}

// One end of a rope: an object of the scene, or a spot of the scenery.
struct Aim {
    Engine::Ref<Engine::SceneObject> object;
    std::optional<Engine::Vector3> point;
    std::vector<std::string> preferred;
    std::string label;

    static Aim At(const Engine::SceneObject& o, std::vector<std::string> preferred = {}) {
        Aim a;
        a.object.Reset(const_cast<Engine::SceneObject*>(&o));
        a.preferred = std::move(preferred);
        a.label = PathOf(PropRoot(&o), 2);
        return a;
    }
    static Aim Spot(Engine::Vector3 world, std::string label) {
        Aim a;
        a.point = world;
        a.label = std::move(label);
        return a;
    }
    bool Valid() const { return point || (object && object->ActiveInHierarchy()); }
    std::optional<Engine::Vector2> Screen(const Engine::Camera& camera) const {
        if (point) {
            return AimAtPoint(camera, *point);
        }
        return object ? AimAt(camera, *object, preferred) : std::nullopt;
    }
};

// Two shots that tie one rope.
struct Tie {
    Aim first;
    Aim second;
};

// A rope still to tie: a fixed pair, or a prop and whichever enemy is nearest to it when its turn
// comes.
struct Job {
    Tie tie;
    Engine::Ref<Engine::Component> prop;
    bool hasProp = false;
    bool propFirst = false;
    // Where on the prop's floor the rope is tied, instead of the prop itself (a pit is no target).
    bool floorUnderProp = false;
    // The rope is tied to the floor beyond the prop, so that it drags the enemy into the prop.
    bool floorBeyondProp = false;
    // Frames the prop is given to do its work before the next rope.
    int settle = 0;
};

class ShotPlanner {
public:
    /// Frames a finger takes from the press to the release.
    static constexpr int DragFrames = 3;
    /// Frames between the two shots of a rope, and after a tied rope before the next.
    static constexpr int BetweenShots = 6;
    static constexpr int AfterTie = 24;
    /// Frames a hazard is given to hurt what was tied to it.
    static constexpr int HazardSettle = 120;
    /// A fighter walking up to the player is roped first once it is this close (unit: meters): at
    /// the walking speed of 5 m/s it is in reach (1 m) some 50 frames later.
    static constexpr float ThreatDistance = 5.0f;
    /// Closer still, it takes the other end of a rope already hanging from the gun (unit: meters).
    static constexpr float UrgentDistance = 2.5f;

    void Reset() {
        m_plan.clear();
        m_job.reset();
        m_used.clear();
        m_phase = Phase::Idle;
        m_secondShot = false;
        m_wait = 0;
    }
    // Play stops: a finger still on the screen is lifted where it is.
    void Abort(Engine::InputSystem& input) {
        if (m_phase == Phase::Dragging) {
            input.ReleasePointer(m_finger);
        }
        Reset();
    }
    void Enter(Game::Scripts::Runtime::Level::LevelSection& section) {
        Reset();
        m_section.Reset(&section);
        // The jump into the section settles before the first shot.
        m_wait = 30;
    }

    bool Idle() const { return m_phase == Phase::Idle; }
    // The next shot of the plan at once, as a tap (press and release at the target's screen point):
    // what a player does when a hint stops the game until a shot. The wait it cut short, and the
    // drag it did not make, are taken after it, so that the shots after it come when they would
    // have. Where it tapped; none when there was nothing to shoot at.
    std::optional<Engine::Vector2> Tap(Game::Scripts::Runtime::Level::LevelSection& section,
                                       const Engine::Camera& camera, Engine::InputSystem& input) {
        if (m_phase != Phase::Idle) {
            return std::nullopt;
        }
        const int skipped = m_wait;
        m_tap = true;
        m_tapped.reset();
        Begin(section, camera, input);
        m_tap = false;
        if (m_tapped) {
            m_wait += skipped + DragFrames;
        }
        return m_tapped;
    }

    // Once per frame while the section is in play.
    void Step(Game::Scripts::Runtime::Level::LevelSection& section, const Engine::Camera& camera,
              Engine::InputSystem& input) {
        // Waiting for the camera or a prop is cut short by a fighter closing in.
        if (m_wait > 0 && m_phase == Phase::Idle && Threat(section, camera, ThreatDistance)) {
            m_wait = 0;
        }
        if (m_wait > 0) {
            --m_wait;
        } else if (m_phase == Phase::Idle) {
            Begin(section, camera, input);
        } else {
            Drag(camera, input);
        }
    }

private:
    enum class Phase { Idle, Dragging };

    const Aim& Current() const { return m_secondShot ? m_tie.second : m_tie.first; }

    void Begin(Game::Scripts::Runtime::Level::LevelSection& section, const Engine::Camera& camera,
               Engine::InputSystem& input) {
        Game::Scripts::Runtime::Characters::Enemy* threat = Threat(section, camera, ThreatDistance);
        if (threat && !m_secondShot) {
            TieThreat(*threat, section, camera);
        } else if (threat && Threat(section, camera, UrgentDistance) == threat &&
                   !Below(m_tie.first.object.Get(), BodyOf(threat))) {
            // The half-made rope takes the fighter; the job it was meant for comes back first.
            m_tie.second = ThreatAim(*threat);
            if (m_job) {
                m_plan.insert(m_plan.begin(), *m_job);
                m_job.reset();
            }
            m_settle = 0;
        } else if (!m_secondShot) {
            m_job.reset();
            if (m_plan.empty()) {
                Plan(section, camera);
            }
            if (m_plan.empty()) {
                return;
            }
            const Job job = m_plan.front();
            m_plan.erase(m_plan.begin());
            m_settle = job.settle;
            m_job = job;
            if (!Resolve(job, section, camera, m_tie) || !m_tie.first.Valid() ||
                !m_tie.first.Screen(camera)) {
                return;
            }
        } else if (!m_tie.second.Valid() || !m_tie.second.Screen(camera)) {
            // The gun holds a half-made rope: it is tied to the floor before the player's feet.
            m_tie.second = Fallback(section, camera);
        }
        const std::optional<Engine::Vector2> at = Current().Screen(camera);
        if (!at) {
            return;
        }
        if (m_tap) {
            input.PressPointer(*at);
            input.ReleasePointer(*at);
            m_tapped = *at;
            m_secondShot = !m_secondShot;
            m_wait = m_secondShot ? BetweenShots : AfterTie + m_settle;
            return;
        }
        m_finger = *at + Engine::Vector2(0, -60);
        input.PressPointer(m_finger);
        m_frames = DragFrames;
        m_phase = Phase::Dragging;
    }

    void Drag(const Engine::Camera& camera, Engine::InputSystem& input) {
        const std::optional<Engine::Vector2> at = Current().Valid() ? Current().Screen(camera) : std::nullopt;
        const Engine::Vector2 target = at ? *at : m_finger;
        if (--m_frames > 0) {
            m_finger += (target - m_finger) * 0.5f;
            input.MovePointer(m_finger);
            return;
        }
        input.MovePointer(target);
        input.ReleasePointer(target);
        m_phase = Phase::Idle;
        m_secondShot = !m_secondShot;
        m_wait = m_secondShot ? BetweenShots : AfterTie + m_settle;
    }

    Aim Fallback(Game::Scripts::Runtime::Level::LevelSection& section, const Engine::Camera& camera) const {
        const Engine::Vector3 base = section.Owner().GetTransform().Position();
        for (float z : {0.0f, -1.0f, 1.0f, -2.0f, 2.0f}) {
            for (float x : {0.0f, -2.0f, 2.0f}) {
                const Engine::Vector3 spot = base + Engine::Vector3(x, 0, z);
                if (AimAtPoint(camera, spot)) {
                    return Aim::Spot(spot, "the floor");
                }
            }
        }
        return Aim::Spot(base, "the floor");
    }

    // The props of a kind not yet given a rope in this section: one of each kind (a kind does its
    // work once), or every one of them.
    template <typename T>
    std::vector<T*> Props(Game::Scripts::Runtime::Level::LevelSection& section, bool every = false) {
        std::vector<T*> found;
        for (T* prop : section.Owner().GetComponentsInChildren<T>()) {
            if (m_used.insert(prop).second && (every || found.empty())) {
                found.push_back(prop);
            }
        }
        return found;
    }

    static const Engine::SceneObject* BodyOf(const Game::Scripts::Runtime::Characters::Enemy* enemy) {
        return &enemy->Owner()->Engine::Component::Owner();
    }

    // The live enemy nearest to a point.
    static Game::Scripts::Runtime::Characters::Enemy*
    Nearest(const std::vector<Game::Scripts::Runtime::Characters::Enemy*>& enemies, Engine::Vector3 to) {
        Game::Scripts::Runtime::Characters::Enemy* best = nullptr;
        float bestDistance = 0;
        for (auto* enemy : enemies) {
            const float d = glm::length(BodyOf(enemy)->GetTransform().Position() - to);
            if (!best || d < bestDistance) {
                best = enemy;
                bestDistance = d;
            }
        }
        return best;
    }

    void Plan(Game::Scripts::Runtime::Level::LevelSection& section, const Engine::Camera& camera) {
        using namespace Game::Scripts::Runtime::Level;
        using namespace Game::Scripts::Runtime::Level::InteractiveEnvironment;
        m_plan.clear();
        const Engine::Vector3 base = section.Owner().GetTransform().Position();

        // Hostages first: a rope from a bar of the cage to the floor pulls the cage open.
        for (auto* hostage : section.Hostages()) {
            Cage* cage = hostage ? hostage->Cage() : nullptr;
            if (!cage || cage->IsDestructed() || hostage->Saved()) {
                continue;
            }
            for (const auto& element : cage->Elements()) {
                if (element && element->IsKinematic()) {
                    const Engine::Vector3 at = cage->GetTransform().Position();
                    Job job;
                    job.tie = {Aim::At(element->Owner()),
                               Aim::Spot(Engine::Vector3(at.x, 0, at.z - 2.5f), "the floor")};
                    m_plan.push_back(job);
                    return;
                }
            }
        }

        // What covers an enemy comes off first: a shield pulled away.
        for (auto* equipment :
             section.Owner()
                 .GetComponentsInChildren<
                     Game::Scripts::Runtime::ExtendedCharacters::Equipment::DetachableEquipment>()) {
            if (!equipment->IsDetached() && m_used.insert(equipment).second) {
                PlanToFloor(equipment->Owner(), 2.5f);
            }
        }
        if (!m_plan.empty()) {
            return;
        }

        // The enemies on the ground, whose hits kill; a rider's grenades only hurt, so its glider is
        // pulled down once no enemy on the ground is left in view.
        std::vector<Game::Scripts::Runtime::Characters::Enemy*> enemies = Visible(section, camera);
        std::erase_if(enemies, Gliding);
        if (enemies.empty()) {
            for (auto* glider :
                 section.Owner()
                     .GetComponentsInChildren<Game::Scripts::Runtime::ExtendedCharacters::Glider::Glider>()) {
                if (m_used.insert(glider).second) {
                    PlanToFloor(glider->Owner(), 0.0f);
                }
            }
            return;
        }
        // Each prop of the section does its work once, on the enemy nearest to it when its turn comes.
        AddPropJobs(section);
        if (!m_plan.empty()) {
            return;
        }
        // Then enemies tied to each other, or a lone one to the floor beside it.
        Job job;
        if (enemies.size() >= 2) {
            job.tie = {EnemyAim(enemies[0]), EnemyAim(enemies[1])};
        } else {
            const Engine::Vector3 at = BodyOf(enemies[0])->GetTransform().Position();
            const float side = at.x > base.x ? -2.0f : 2.0f;
            job.tie = {EnemyAim(enemies[0]), Aim::Spot(Engine::Vector3(at.x + side, 0, at.z), "the floor")};
        }
        m_plan.push_back(job);
    }

    // A job for each prop of the section not yet given one, in the order they are worked.
    void AddPropJobs(Game::Scripts::Runtime::Level::LevelSection& section) {
        using namespace Game::Scripts::Runtime::Level::InteractiveEnvironment;
        auto add = [&](Engine::Component* prop, bool propFirst, bool floor = false, int settle = 0) -> Job& {
            Job job;
            job.prop.Reset(prop);
            job.hasProp = true;
            job.propFirst = propFirst;
            job.floorUnderProp = floor;
            job.settle = settle;
            m_plan.push_back(job);
            return m_plan.back();
        };
        // Props that only move or hurt come before those that kill, which may leave no enemy for the rest.
        for (auto* box : Props<Box>(section)) {
            add(box, false).floorBeyondProp = true;
        }
        for (auto* lever : Props<ActivateLever>(section)) {
            add(lever, true);
        }
        for (auto* drone : Props<Drone>(section, true)) {
            if (drone->GetFlyOutType() == Drone::FlyOutType::FlyUp) {
                add(drone, true, false, HazardSettle);
            } else {
                m_used.erase(drone);
            }
        }
        for (auto* saw : Props<Saw>(section)) {
            add(saw, false);
        }
        for (auto* fan : Props<Fan>(section)) {
            add(fan, false);
        }
        for (auto* crate : Props<CollisionSoundInvoker>(section)) {
            add(crate, false);
        }
        for (auto* spikes : Props<SpikeWall>(section)) {
            add(spikes, false, false, HazardSettle);
        }
        for (auto* drone : Props<Drone>(section, true)) {
            add(drone, true, false, HazardSettle);
        }
        // Every barrel: a boss takes more than one.
        for (auto* barrel : Props<ExplosionObject>(section, true)) {
            add(barrel, true, false, HazardSettle);
        }
        for (auto* wall : Props<DeathWall>(section)) {
            add(wall, false, true, HazardSettle);
        }
    }

    // A rope from the object to the floor below it, towards the player by the given distance.
    void PlanToFloor(const Engine::SceneObject& object, float towardsPlayer) {
        const Engine::Vector3 at = object.GetTransform().Position();
        Job job;
        job.tie = {Aim::At(object), Aim::Spot(Engine::Vector3(at.x, 0, at.z - towardsPlayer), "the floor")};
        m_plan.push_back(job);
    }

    static const std::vector<std::string>& BodyParts() {
        static const std::vector<std::string> parts{"Spine", "Hips", "LeftUpperLeg", "RightUpperLeg"};
        return parts;
    }
    static Aim EnemyAim(Game::Scripts::Runtime::Characters::Enemy* enemy) {
        return Aim::At(*BodyOf(enemy), BodyParts());
    }
    // An enemy that fights in melee: it comes for the player, so it goes first.
    static bool Fights(const Game::Scripts::Runtime::Characters::Enemy* enemy) {
        const auto* combat =
            enemy->Owner()->Modules().template Get<Game::Scripts::Runtime::Characters::CharacterCombat>();
        return combat && combat->AttackCloseToTarget();
    }
    // A rider still on its glider, which only its glider's fall brings down.
    static bool Gliding(const Game::Scripts::Runtime::Characters::Enemy* enemy) {
        const auto* rider =
            enemy->Owner()
                ->Modules()
                .template Get<
                    Game::Scripts::Runtime::ExtendedCharacters::Glider::GliderCharacterController>();
        return rider && rider->Gliding();
    }

    // Where a rope lands on a fighter: its body, else what covers it (a shield up leaves only itself
    // to hit).
    static Aim ThreatAim(const Game::Scripts::Runtime::Characters::Enemy& enemy) {
        const Engine::SceneObject& body = *BodyOf(&enemy);
        for (auto* equipment :
             body.GetComponentsInChildren<
                 Game::Scripts::Runtime::ExtendedCharacters::Equipment::DetachableEquipment>()) {
            if (!equipment->IsDetached()) {
                return Aim::At(equipment->Owner());
            }
        }
        return Aim::At(body, BodyParts());
    }

    // The nearest fighter walking up to the player within the distance that a shot can reach.
    static Game::Scripts::Runtime::Characters::Enemy*
    Threat(Game::Scripts::Runtime::Level::LevelSection& section, const Engine::Camera& camera, float within) {
        using namespace Game::Scripts::Runtime::Characters;
        Enemy* nearest = nullptr;
        float nearestDistance = within;
        for (Enemy* enemy : section.Enemies()) {
            if (!Alive(enemy) || !Fights(enemy)) {
                continue;
            }
            const auto& modules = enemy->Owner()->Modules();
            const auto* follower = modules.template Get<CharacterFollower>();
            const auto* walking = modules.template Get<CharacterKinematicRagdoll>();
            const float distance = follower ? follower->DistanceToTarget() : within;
            if (distance >= nearestDistance || !walking || !walking->KinematicEnabled() ||
                !walking->MoveInKinematicMode() || !ThreatAim(*enemy).Screen(camera)) {
                continue;
            }
            nearest = enemy;
            nearestDistance = distance;
        }
        return nearest;
    }

    // The rope that stops a fighter closing in, shot at the fighter first: its shield pulled away, else
    // the next prop's work done on it, else a rope to the floor beyond it. The plan waits meanwhile.
    void TieThreat(Game::Scripts::Runtime::Characters::Enemy& threat,
                   Game::Scripts::Runtime::Level::LevelSection& section, const Engine::Camera& camera) {
        m_job.reset();
        m_settle = 0;
        for (auto* equipment :
             BodyOf(&threat)
                 ->GetComponentsInChildren<
                     Game::Scripts::Runtime::ExtendedCharacters::Equipment::DetachableEquipment>()) {
            if (!equipment->IsDetached()) {
                m_used.insert(equipment);
                const Engine::Vector3 at = equipment->GetTransform().Position();
                m_tie = {Aim::At(equipment->Owner()),
                         Aim::Spot(Engine::Vector3(at.x, 0, at.z - 2.5f), "the floor")};
                std::erase_if(m_plan, [&](const Job& job) {
                    return job.tie.first.object.Get() == &equipment->Owner();
                });
                return;
            }
        }
        AddPropJobs(section);
        for (auto it = m_plan.begin(); it != m_plan.end(); ++it) {
            if (it->hasProp && Resolve(*it, section, camera, m_tie, &threat)) {
                m_settle = it->settle;
                m_job = *it;
                m_plan.erase(it);
                return;
            }
        }
        m_tie = {ThreatAim(threat), Behind(threat, section, camera)};
    }

    // A spot of the floor beyond the enemy, seen from the player.
    Aim Behind(const Game::Scripts::Runtime::Characters::Enemy& enemy,
               Game::Scripts::Runtime::Level::LevelSection& section, const Engine::Camera& camera) const {
        const Engine::Vector3 at = BodyOf(&enemy)->GetTransform().Position();
        const auto player = Game::Scripts::Runtime::Characters::Player::Instance().GetValue();
        Engine::Vector3 away = player ? at - player->GetTransform().Position() : Engine::Vector3(0, 0, 1);
        away.y = 0;
        away = glm::length(away) > 1e-3f ? glm::normalize(away) : Engine::Vector3(0, 0, 1);
        for (float distance : {1.5f, 2.5f, 0.75f}) {
            const Engine::Vector3 spot = Engine::Vector3(at.x, 0, at.z) + away * distance;
            if (AimAtPoint(camera, spot)) {
                return Aim::Spot(spot, "the floor");
            }
        }
        return Fallback(section, camera);
    }
    // The live enemies a shot can reach.
    static std::vector<Game::Scripts::Runtime::Characters::Enemy*>
    Visible(Game::Scripts::Runtime::Level::LevelSection& section, const Engine::Camera& camera) {
        std::vector<Game::Scripts::Runtime::Characters::Enemy*> enemies;
        for (auto* enemy : section.Enemies()) {
            if (Alive(enemy) && AimAt(camera, *BodyOf(enemy), BodyParts())) {
                enemies.push_back(enemy);
            }
        }
        return enemies;
    }

    // The pair of shots of a job, with the enemy it works on chosen now; a fighter closing in is
    // given as `threat` and shot first, whatever the job's order.
    static bool Resolve(const Job& job, Game::Scripts::Runtime::Level::LevelSection& section,
                        const Engine::Camera& camera, Tie& tie,
                        Game::Scripts::Runtime::Characters::Enemy* threat = nullptr) {
        Engine::Component* prop = job.prop.Get();
        if (!job.hasProp) {
            tie = job.tie;
            return true;
        }
        if (!prop || !prop->Owner().ActiveInHierarchy()) {
            return false;
        }
        std::vector<Game::Scripts::Runtime::Characters::Enemy*> enemies = Visible(section, camera);
        std::erase_if(enemies, Gliding);
        std::stable_partition(enemies.begin(), enemies.end(), Fights);
        if (!enemies.empty() && Fights(enemies.front())) {
            // A fighter is taken to the prop before anyone else.
            std::erase_if(enemies, [](auto* e) { return !Fights(e); });
        }
        auto* enemy = threat ? threat : Nearest(enemies, prop->GetTransform().Position());
        if (!enemy) {
            return false;
        }
        Aim propAim = Aim::At(prop->Owner());
        const Engine::Vector3 at = prop->GetTransform().Position();
        if (job.floorUnderProp) {
            propAim = Aim::Spot(Engine::Vector3(at.x, 0, at.z), PathOf(PropRoot(&prop->Owner()), 2));
        } else if (job.floorBeyondProp) {
            Engine::Vector3 away = at - BodyOf(enemy)->GetTransform().Position();
            away.y = 0;
            away = glm::length(away) > 1e-3f ? glm::normalize(away) : Engine::Vector3(1, 0, 0);
            propAim = Aim::Spot(Engine::Vector3(at.x, 0, at.z) + away * 1.5f, "the floor beyond the box");
        }
        const Aim enemyAim = EnemyAim(enemy);
        tie = job.propFirst && !threat ? Tie{propAim, enemyAim} : Tie{enemyAim, propAim};
        return true;
    }

    Engine::Ref<Game::Scripts::Runtime::Level::LevelSection> m_section;
    std::vector<Job> m_plan;
    // The job of the rope being made, while it may still give way to a fighter.
    std::optional<Job> m_job;
    std::set<const void*> m_used;
    Tie m_tie;
    Phase m_phase = Phase::Idle;
    bool m_secondShot = false;
    bool m_tap = false;
    std::optional<Engine::Vector2> m_tapped;
    int m_wait = 0;
    int m_frames = 0;
    int m_settle = 0;
    Engine::Vector2 m_finger{0};
};

} // namespace Autoplay

/*
 * Builds the balls, the floating pickup and the particle effects of the play field in code and
 * registers a builder for each under a resource path. RegisterBallTemplates is the one entry
 * point; the other functions are private to this file. Track balls and shots start from BallBase,
 * which fixes the order of the first two children, and shots add a tail after it. That order
 * matters because children are looked up by index. Draw orders inside an object are relative to
 * its sorting group, while the group's own order places the whole object in the scene.
 */
#include "scenes/BallTemplates.h"

#include <string>

#include "chain/Ball.h"
#include "chain/BallFloat.h"
#include "core/AudioSource.h"
#include "core/Collider.h"
#include "core/GameObject.h"
#include "core/MeshRenderer.h"
#include "core/ParticleSystem.h"
#include "core/Physics.h"
#include "core/Resources.h"
#include "core/SortingGroup.h"
#include "core/SpriteRenderer.h"
#include "foundation/GameEnums.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/audio/SoundPaths.h"

namespace lp {

namespace {
// Register puts this in front of each name, so callers load "Prefabs/BallPrefabs/Ball" and not
// "Ball".
constexpr const char* kPrefix = "Prefabs/BallPrefabs/";
/// Diameter of a ball in play-field units; touching balls are this far apart on screen.
constexpr float kBallDiameter = 0.46f;
/// The burst effect is placed at scale 0.02, so its parts are authored 50 times larger.
constexpr float kBurstAuthoring = 50.0f;
/// Pickups are drawn above the track balls (which start at small orders) and below shots.
constexpr int kFloatSortingOrder = 150;

GameObject* Child(GameObject* parent, const char* name) {
    return GameObject::Create(name, &parent->transform);
}

/// Root with the parts every ball has: group, mesh (child 0), icon (child 1), tag, trigger.
GameObject* BallBase(const std::string& name) {
    // The two children must be created in this order, mesh then icon: BuildSpecialShot fetches
    // them back with GetChild(0) and GetChild(1).
    GameObject* root = GameObject::Create(name);
    root->tag = "Ball";
    root->AddComponent<SortingGroup>();
    auto* trigger = root->AddComponent<Collider>();
    trigger->shape = ColliderShape::Circle;
    // Half the drawn diameter, 0.46 / 2 = 0.23, so two circles touch exactly when the centres are
    // 0.46 apart, as the pictures do.
    trigger->radius = kBallDiameter / 2;
    trigger->isTrigger = true;
    trigger->layer = Ball::kLayer;

    GameObject* mesh = Child(root, "Mesh");
    mesh->AddComponent<MeshRenderer>()->size = {kBallDiameter, kBallDiameter};

    GameObject* icon = Child(root, "Icon");
    auto* iconRenderer = icon->AddComponent<SpriteRenderer>();
    // One above the mesh, whose order is left at its default, so the icon is drawn on the ball's
    // face; the tail takes -1 to lie behind both.
    iconRenderer->sortingOrder = 1;
    icon->SetActive(false);
    return root;
}

// Call this after BallBase and before any other child is added, so that the tail becomes child 2.
void AddTail(GameObject* root) {
    GameObject* tail = Child(root, "Tail");
    auto* streak = tail->AddComponent<SpriteRenderer>();
    streak->sortingOrder = -1;
    streak->additive = true;
    // Behind the shot: it flies along its own -y axis.
    tail->transform.localPosition = {0, kBallDiameter, 0};
}

GameObject* BuildTrackBall() {
    GameObject* root = BallBase("Ball");
    // Track and shot balls share the Ball component and differ by this flag. The shot builders
    // don't touch it, so they depend on the default that Ball gives it.
    root->AddComponent<Ball>()->IsShootBall = false;
    return root;
}

GameObject* BuildShootBall() {
    GameObject* root = BallBase("ShootBall");
    AddTail(root);
    root->AddComponent<Ball>();
    return root;
}

/// Bomb and eliminate shots show their own picture instead of a coloured ball.
GameObject* BuildSpecialShot(const std::string& name, const char* sprite) {
    GameObject* root = BallBase(name);
    // Only the renderer is switched off, not the child object, so the mesh stays in place as child
    // 0 and the later indexes don't shift.
    root->transform.GetChild(0)->gameObject->GetComponent<MeshRenderer>()->enabled = false;
    GameObject* icon = root->transform.GetChild(1)->gameObject;
    icon->GetComponent<SpriteRenderer>()->sprite = Resources::LoadSprite(sprite);
    icon->SetActive(true);
    AddTail(root);
    // The tail is built and then hidden instead of left out: a special shot keeps the same three
    // children as a normal one, and child 2 can still be looked up.
    root->transform.GetChild(2)->gameObject->SetActive(false);
    root->AddComponent<Ball>();
    return root;
}

GameObject* BuildBallFloat() {
    GameObject* root = GameObject::Create("BallFloat");
    root->AddComponent<SortingGroup>()->sortingOrder = kFloatSortingOrder;
    // Unlike on the balls above, the mesh sits on the root itself. Orders within the group run
    // shadow -1, halo 0, mesh 1, so the additive halo brightens what is behind the pickup without
    // washing over it.
    auto* mesh = root->AddComponent<MeshRenderer>();
    mesh->size = {kBallDiameter, kBallDiameter};
    mesh->sortingOrder = 1;

    GameObject* halo = Child(root, "Halo");
    auto* haloRenderer = halo->AddComponent<SpriteRenderer>();
    haloRenderer->sprite = Resources::LoadSprite(ArtPaths::kFloatHalo);
    haloRenderer->additive = true;
    haloRenderer->sortingOrder = 0;

    GameObject* shadow = Child(root, "Shadow");
    auto* shadowRenderer = shadow->AddComponent<SpriteRenderer>();
    shadowRenderer->sprite = Resources::LoadSprite(ArtPaths::kBallShadow);
    shadowRenderer->sortingOrder = -1;
    shadow->transform.localPosition = {0.04f, -0.06f, 0};

    // The component gets the root's mesh renderer directly, so it needs no lookup by child index.
    root->AddComponent<BallFloat>()->SelfRederer = mesh;
    return root;
}

GameObject* BuildSpecialStartEffect() {
    GameObject* root = GameObject::Create("BallSpecialProp");
    root->AddComponent<SortingGroup>()->sortingOrder = kFloatSortingOrder;
    GameObject* sparks = Child(root, "Sparks");
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->material = Resources::LoadMaterial(ArtPaths::kGlowMaterial);
    ps->loop = false;
    ps->duration = 1.0f;
    // With no steady emission, the burst at time 0 is the only source: six sparks at once. The
    // longest lifetime, 1.0, equals the duration.
    ps->emissionRate = 0;
    ps->bursts = {{0.0f, 6}};
    ps->startLifetimeMin = 0.6f;
    ps->startLifetimeMax = 1.0f;
    ps->startSpeedMin = 0.4f;
    ps->startSpeedMax = 0.9f;
    ps->startSizeMin = 0.18f;
    ps->startSizeMax = 0.3f;
    // Sparks are kept in the effect's own space, so they move along with it when it is moved.
    ps->simulateInWorldSpace = false;
    return root;
}

// Child order is shards 0, glow 1, score 2. The sizes below are multiplied by kBurstAuthoring to
// cancel the small placing scale.
GameObject* BuildBurst(int colour) {
    GameObject* root = GameObject::Create("BallDes_" + std::to_string(colour));
    root->AddComponent<SortingGroup>()->sortingOrder = kFloatSortingOrder;
    root->AddComponent<AudioSource>()->clip = Resources::LoadAudio(SoundPaths::kPop);

    GameObject* shards = Child(root, "Shards");
    auto* ps = shards->AddComponent<ParticleSystem>();
    ps->material = Resources::LoadMaterial(ArtPaths::BurstMaterial(colour));
    ps->loop = false;
    ps->duration = 0.6f;
    ps->emissionRate = 0;
    ps->bursts = {{0.0f, 12}};
    ps->startLifetimeMin = 0.35f;
    ps->startLifetimeMax = 0.6f;
    ps->startSpeedMin = 1.0f;
    ps->startSpeedMax = 2.2f;
    // Worked through: 0.08 * 50 = 4 authored, and 4 * 0.02 = 0.08 once placed.
    ps->startSizeMin = 0.08f * kBurstAuthoring;
    ps->startSizeMax = 0.16f * kBurstAuthoring;
    ps->angularVelocityMin = -360;
    ps->angularVelocityMax = 360;
    ps->damping = 2.0f;

    GameObject* glow = Child(root, "Glow");
    auto* flash = glow->AddComponent<ParticleSystem>();
    flash->material = Resources::LoadMaterial(ArtPaths::kGlowMaterial);
    flash->loop = false;
    flash->duration = 0.3f;
    flash->emissionRate = 0;
    flash->bursts = {{0.0f, 1}};
    flash->startLifetimeMin = flash->startLifetimeMax = 0.25f;
    flash->startSpeedMin = flash->startSpeedMax = 0;
    flash->startSizeMin = flash->startSizeMax = 0.7f * kBurstAuthoring;
    flash->endSizeScale = 1.6f;

    // Child 2: the score label that rises once the shards fly.
    GameObject* label = Child(root, "Score");
    auto* plus = label->AddComponent<SpriteRenderer>();
    plus->sprite = Resources::LoadSprite(ArtPaths::kPlus10);
    plus->sortingOrder = 2;
    // 50 * 0.02 = 1, so the label ends up at its sprite's natural size. It starts hidden and has
    // to be activated by whoever plays the burst.
    label->transform.localScale = Vec3::One() * kBurstAuthoring;
    label->SetActive(false);
    return root;
}

void Register(const std::string& name, Resources::TemplateBuilder builder) {
    Resources::RegisterTemplate(kPrefix + name, std::move(builder));
}
}  // namespace

void RegisterBallTemplates() {
    // Shots come from the same BallBase and carry the same layer, so this also rules out physics
    // contacts between a shot and a track ball, not only those within the chain.
    Physics::SetLayersCollide(Ball::kLayer, Ball::kLayer, false);
    Register("Ball", BuildTrackBall);
    Register("ShootBall", BuildShootBall);
    // The path is made from the enum value, but the object name in the lambda is a literal.
    // Renumbering BallType changes the first and not the second, so keep the two in step.
    Register("ShootBall_" + std::to_string(static_cast<int>(BallType::bomb)),
             [] { return BuildSpecialShot("ShootBall_2", ArtPaths::kShootBomb); });
    Register("ShootBall_" + std::to_string(static_cast<int>(BallType::eliminate)),
             [] { return BuildSpecialShot("ShootBall_10", ArtPaths::kShootEliminate); });
    Register("BallFloat", BuildBallFloat);
    Register("BallSpecialProp", BuildSpecialStartEffect);
    // The colour is captured by value because the builder can run after the loop has ended; a
    // reference would then point at a dead variable.
    for (int colour = 0; colour < kBallColorCount; ++colour)
        Register("BallDes_" + std::to_string(colour), [colour] { return BuildBurst(colour); });
}

}  // namespace lp

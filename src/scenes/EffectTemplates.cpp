/*
 * Builds the bridges, hourglass, background effects, score pop-ups and skill effects in code and
 * registers a builder for each under a resource path. Small helpers add a sprite, a sound, a
 * one-shot burst or a slow drift, and the Build functions combine them and hand the parts to the
 * game components that drive them. Objects that appear only at some moment are created inactive.
 * Two builders for the cannon's shot looks are public and not registered, so their callers use
 * them directly. Pictures that depend on the map are chosen from the current level while a builder
 * runs.
 */
#include "scenes/EffectTemplates.h"

#include <string>

#include "chain/Hourglass.h"
#include "chain/LevelRidge.h"
#include "core/AudioSource.h"
#include "core/Collider.h"
#include "core/GameObject.h"
#include "core/LineRenderer.h"
#include "core/ParticleSystem.h"
#include "core/Resources.h"
#include "core/SortingGroup.h"
#include "core/SpriteRenderer.h"
#include "foundation/GameData.h"
#include "game/Effect_SkillHuo.h"
#include "game/ElimGetScores.h"
#include "game/GameFXManager.h"
#include "game/SceneBG_FX_0.h"
#include "game/SceneBG_FX_1.h"
#include "game/SceneBG_FX_2.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/audio/SoundPaths.h"

namespace lp {

namespace {

constexpr const char* kPrefix = "Prefabs/EffectPrefabs/";

// Draw orders: track balls start small, raised balls at 201+, shots at 202.
constexpr int kBackgroundFxOrder = -50;
// One below the raised balls at 201, so balls on the upper lane are drawn over the deck while
// ordinary track balls pass beneath it.
constexpr int kBridgeOrder = 200;
constexpr int kHourglassOrder = 150;
constexpr int kCaveatOrder = 190;
// Above the shots at 202. The ribbon's sparks use this value plus one, so 206 is taken as well.
constexpr int kRibbonOrder = 205;
constexpr int kPopUpOrder = 230;
// The impact sparks use this order and the falling meteor the next one, 241; both are above the
// score pop-ups at 230.
constexpr int kMeteorOrder = 240;

/// A ridge zone covers the crossing point and a ball's width around it.
constexpr float kRidgeZoneRadius = 0.5f;
constexpr float kHourglassRadius = 0.25f;

GameObject* Child(GameObject* parent, const char* name) {
    return GameObject::Create(name, &parent->transform);
}

// Adds the renderer to the given object itself, not to a new child, and returns it for further
// settings.
SpriteRenderer* AddSprite(GameObject* go, const std::string& path, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Resources::LoadSprite(path);
    sr->sortingOrder = order;
    return sr;
}

AudioSource* AddAudio(GameObject* go, const char* clip) {
    auto* audio = go->AddComponent<AudioSource>();
    audio->clip = Resources::LoadAudio(clip);
    return audio;
}

/// A burst of sparks that plays once when its object is shown.
ParticleSystem* AddSparks(GameObject* go, const char* material, int count, float speed, float size,
                          int order) {
    // The slowest spark has half the given speed and the smallest 0.6 of the given size. The
    // hourglass call with speed 1.6 and size 0.14 gives speeds of 0.8 to 1.6 and sizes of 0.084 to
    // 0.14.
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->material = Resources::LoadMaterial(material);
    ps->loop = false;
    ps->duration = 0.8f;
    ps->emissionRate = 0;
    ps->bursts = {{0.0f, count}};
    ps->startLifetimeMin = 0.4f;
    ps->startLifetimeMax = 0.8f;
    ps->startSpeedMin = speed * 0.5f;
    ps->startSpeedMax = speed;
    ps->startSizeMin = size * 0.6f;
    ps->startSizeMax = size;
    ps->damping = 1.5f;
    ps->sortingOrder = order;
    return ps;
}

/// A slow drift of soft particles over the play field.
ParticleSystem* AddDrift(GameObject* go, const char* material, Color a, Color b, Vec3 gravity) {
    // The loop flag and duration are not set here, so the drift depends on the ParticleSystem
    // defaults for them.
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->material = Resources::LoadMaterial(material);
    ps->emissionRate = 3;
    ps->shapeRadius = 4;
    ps->startLifetimeMin = 4;
    ps->startLifetimeMax = 7;
    ps->startSpeedMin = 0.05f;
    ps->startSpeedMax = 0.2f;
    ps->startSizeMin = 0.05f;
    ps->startSizeMax = 0.14f;
    ps->startColor = a;
    ps->startColor2 = b;
    ps->gravity = gravity;
    // A ceiling that the settings above don't reach: 3 particles a second living at most 7 seconds
    // make about 21 at once. Raise it together with the rate or the lifetime if their product
    // passes 40.
    ps->maxParticles = 40;
    ps->sortingOrder = kBackgroundFxOrder;
    return ps;
}

// The level is read at the moment of the call, so LevelDataIns must already hold the right level
// when a bridge or hourglass is built. Registering the templates doesn't read it.
int MapOfCurrentLevel() {
    return GameFXManager::BGFXSetOfLevel(GameData::Ins()->LevelDataIns.m_Level);
}

// The tag serves as both the object's name and its tag. `parent` may be null, as in
// BuildSingleRidgeZone, and the zone is then a root object.
GameObject* RidgeZone(Transform* parent, const char* tag, LevelRidge::LaneFilter filter) {
    GameObject* zone = GameObject::Create(tag, parent);
    zone->tag = tag;
    auto* volume = zone->AddComponent<Collider>();
    volume->shape = ColliderShape::Circle;
    volume->radius = kRidgeZoneRadius;
    volume->isTrigger = true;
    zone->AddComponent<LevelRidge>()->laneFilter = filter;
    return zone;
}

GameObject* BuildRidge() {
    // Placed with its z angle along the lane that passes over: a ball heading that way has the
    // ridge's own y axis as its direction of travel.
    GameObject* root = GameObject::Create("Ridge");
    // Only the deck child is turned by 90 degrees. Turning the root instead would turn the two
    // zones as well and break the rule that the ridge's y axis is the lane.
    GameObject* deck = Child(root, "Deck");
    AddSprite(deck, ArtPaths::Bridge(MapOfCurrentLevel()), kBridgeOrder);
    // The deck picture carries its lane along its x axis: turn it onto the ridge's y axis.
    deck->transform.localEulerAngles = {0, 0, 90};
    // Both zones lie at the same spot with the same radius, so a ball at the crossing is inside
    // both. The lane filter tells them apart: the up zone is for travel along the ridge, the down
    // zone for travel across it.
    auto* up =
        RidgeZone(&root->transform, LevelRidge::kRidgeUpTag, LevelRidge::LaneFilter::AlongRidge)
            ->GetComponent<LevelRidge>();
    auto* down =
        RidgeZone(&root->transform, LevelRidge::kRidgeDownTag, LevelRidge::LaneFilter::AcrossRidge)
            ->GetComponent<LevelRidge>();
    // The link goes both ways and can only be made once both zones exist. The pointers don't own
    // anything; both zones are children of the same root.
    up->partner = down;
    down->partner = up;
    return root;
}

GameObject* BuildSingleRidgeZone(const char* tag) {
    // A zone on its own has no partner and no deck to give it a direction, hence the filter Any in
    // place of the two lane filters.
    GameObject* root = RidgeZone(nullptr, tag, LevelRidge::LaneFilter::Any);
    root->name = tag;
    return root;
}

GameObject* BuildHourGlass() {
    GameObject* root = GameObject::Create("HourGlass");
    AddSprite(root, ArtPaths::Hourglass(MapOfCurrentLevel()), kHourglassOrder);
    AddAudio(root, SoundPaths::kHourglass);
    auto* body = root->AddComponent<Collider>();
    body->shape = ColliderShape::Circle;
    body->radius = kHourglassRadius;
    GameObject* pickup = Child(root, "PickupEffect");
    AddSparks(pickup, ArtPaths::kSparkMaterial, 14, 1.6f, 0.14f, kHourglassOrder + 1);
    // The sparks wait in an inactive child, so the burst is not spent when the hourglass is
    // placed; activating the child at pickup plays it. Their order, 151, puts them just over the
    // hourglass.
    pickup->SetActive(false);
    root->AddComponent<Hourglass>();
    return root;
}

GameObject* BuildBGFX0() {
    // Ancient ruins: dust motes; the hill piece shows on the first two levels.
    GameObject* root = GameObject::Create("BG_FX_0");
    AddDrift(Child(root, "Dust"), ArtPaths::kGlowMaterial, Color::Rgb(255, 240, 200, 120),
             Color::Rgb(255, 220, 160, 80), {0, 0.02f, 0});
    // The hill piece is a separate child so that it can be switched without stopping the dust. It
    // is built active, and SceneBG_FX_0 gets it through ShanObj.
    GameObject* shan = Child(root, "Shan");
    AddDrift(shan, ArtPaths::kSmokeMaterial, Color::Rgb(200, 220, 200, 60),
             Color::Rgb(180, 200, 180, 40), {0.03f, 0, 0});
    root->AddComponent<SceneBG_FX_0>()->ShanObj = shan;
    return root;
}

GameObject* BuildBGFX1() {
    // Desert city: one piece per level, by child index (levels 16-30 use theirs).
    GameObject* root = GameObject::Create("BG_FX_1");
    // The loop starts at 0 and includes LevelCount, so there is one child more than there are
    // levels and a child's index equals its level number: level 16 is child 16. Child 0 is a
    // filler; dropping it would shift every level by one.
    for (int i = 0; i <= GameData::LevelCount; ++i) {
        GameObject* piece = Child(root, ("Level_" + std::to_string(i)).c_str());
        piece->SetActive(false);
        // Levels outside 16 to 30 still get an empty object, which keeps the indexes right. All
        // pieces start inactive, so one shows only after it has been switched on.
        if (i >= 16 && i <= 30)
            AddDrift(piece, ArtPaths::kSmokeMaterial, Color::Rgb(240, 210, 150, 70),
                     Color::Rgb(220, 180, 120, 50), {0.08f, 0, 0});
    }
    root->AddComponent<SceneBG_FX_1>();
    return root;
}

GameObject* BuildBGFX2() {
    // Ice highland: snow, two side drifts and the cannon base on some levels.
    GameObject* root = GameObject::Create("BG_FX_2");
    AddDrift(Child(root, "Snow"), ArtPaths::kGlowMaterial, Color::Rgb(255, 255, 255, 160),
             Color::Rgb(200, 230, 255, 120), {0, -0.05f, 0});
    // Both side drifts start at x = 3 and are pulled towards negative x by their gravity of -0.05,
    // so the mist drifts inwards from the right. Each is its own object, so the two can be shown
    // separately.
    GameObject* right = Child(root, "Right");
    right->transform.localPosition = {3, 1, 0};
    AddDrift(right, ArtPaths::kSmokeMaterial, Color::Rgb(220, 240, 255, 50),
             Color::Rgb(200, 220, 255, 30), {-0.05f, 0, 0});
    GameObject* rightDown = Child(root, "RightDown");
    rightDown->transform.localPosition = {3, -3, 0};
    AddDrift(rightDown, ArtPaths::kSmokeMaterial, Color::Rgb(220, 240, 255, 50),
             Color::Rgb(200, 220, 255, 30), {-0.05f, 0, 0});
    GameObject* base = Child(root, "PaoTaiZuo");
    // Although part of a background effect, the base is drawn at 209, above the shots at 202 and
    // just below the bomb look, whose glow starts at 211.
    AddSprite(base, ArtPaths::kCannonBase, 209);
    auto* fx = root->AddComponent<SceneBG_FX_2>();
    fx->RightObj = right;
    fx->RightDownObj = rightDown;
    fx->PaoTaiZuoTrans = &base->transform;
    return root;
}

GameObject* BuildBGFX3() {
    GameObject* root = GameObject::Create("BG_FX_3");
    // The upward pull of 0.15 is the strongest of the drifts here, which makes the embers rise
    // visibly while the dust of the first map hardly moves.
    AddDrift(Child(root, "Embers"), ArtPaths::kFireMaterial, Color::Rgb(255, 170, 60, 200),
             Color::Rgb(255, 90, 30, 160), {0, 0.15f, 0});
    return root;
}

GameObject* BuildBGFX4() {
    GameObject* root = GameObject::Create("BG_FX_4");
    AddDrift(Child(root, "Fireflies"), ArtPaths::kGlowMaterial, Color::Rgb(200, 255, 140, 200),
             Color::Rgb(150, 230, 120, 140), {0, 0.01f, 0});
    return root;
}

GameObject* BuildRibbon() {
    GameObject* root = GameObject::Create("ParticleMap");
    AddAudio(root, SoundPaths::kRibbon);
    auto* trail = root->AddComponent<LineRenderer>();
    trail->material = Resources::LoadMaterial(ArtPaths::kRibbonMaterial);
    // The trail is made by the root's movement: each point lasts 0.35 seconds while the width
    // shrinks from 0.32 to 0.02 and the colour fades to clear. A ribbon that stands still
    // therefore leaves no streak.
    trail->trailTime = 0.35f;
    trail->startWidth = 0.32f;
    trail->endWidth = 0.02f;
    trail->endColor = Color{1, 1, 1, 0};
    trail->sortingOrder = kRibbonOrder;
    auto* sparks = root->AddComponent<ParticleSystem>();
    sparks->material = Resources::LoadMaterial(ArtPaths::kSparkMaterial);
    // A steady stream in contrast to the bursts of AddSparks: at 40 a second and at most 0.6
    // seconds of life, up to about 24 sparks are alive at once.
    sparks->emissionRate = 40;
    sparks->startLifetimeMin = 0.3f;
    sparks->startLifetimeMax = 0.6f;
    sparks->startSpeedMin = 0.1f;
    sparks->startSpeedMax = 0.4f;
    sparks->startSizeMin = 0.06f;
    sparks->startSizeMax = 0.14f;
    sparks->sortingOrder = kRibbonOrder + 1;
    return root;
}

GameObject* BuildEndGetScores() {
    GameObject* root = GameObject::Create("EndGetScores");
    AddSprite(root, ArtPaths::kPlus100, kPopUpOrder);
    AddAudio(root, SoundPaths::kScore100);
    return root;
}

GameObject* BuildElimGetScores() {
    GameObject* root = GameObject::Create("ElimGetScores");
    // The group lifts the whole pop-up to 230, so the orders 1 and 2 of its parts count only among
    // themselves and keep the digits over the labels.
    root->AddComponent<SortingGroup>()->sortingOrder = kPopUpOrder;
    AddAudio(root, SoundPaths::kCombo);
    AddSprite(Child(root, "Chain"), ArtPaths::kChainLabel, 1);
    AddSprite(Child(root, "Combo"), ArtPaths::kComboLabel, 1);
    // The digits share a parent, so the number can be moved or hidden as one while each digit
    // keeps its offset.
    GameObject* digits = Child(root, "Digits");
    digits->transform.localPosition = {0, -0.55f, 0};
    // GeWei is placed on the left at -0.16 and ShiWei on the right at 0.16. Both show 0 until they
    // are given another digit.
    GameObject* lead = Child(digits, "GeWei");
    AddSprite(lead, ArtPaths::Digit(0), 2);
    lead->transform.localPosition = {-0.16f, 0, 0};
    GameObject* second = Child(digits, "ShiWei");
    AddSprite(second, ArtPaths::Digit(0), 2);
    second->transform.localPosition = {0.16f, 0, 0};
    auto* popUp = root->AddComponent<ElimGetScores>();
    // The audio source starts with the combo clip, but the component gets both clips and can pick
    // the one that fits.
    popUp->ChainClip = Resources::LoadAudio(SoundPaths::kChain);
    popUp->ComboClip = Resources::LoadAudio(SoundPaths::kCombo);
    // The index is the digit itself, so NumberSprites[7] is the picture of 7. The array must have
    // room for ten entries.
    for (int d = 0; d < 10; ++d)
        popUp->NumberSprites[d] = Resources::LoadSprite(ArtPaths::Digit(d));
    return root;
}

GameObject* BuildEndCaveat() {
    GameObject* root = GameObject::Create("EndCaveat");
    AddSprite(root, ArtPaths::kEndCaveat, kCaveatOrder);
    AddAudio(root, SoundPaths::kWarning);
    return root;
}

GameObject* BuildMeteorShower() {
    // The odd spelling is also the registered path, so change the two together with the code that
    // loads it.
    GameObject* root = GameObject::Create("Effect_Skill_lHuo");
    AddAudio(root, SoundPaths::kMeteor);
    auto* shower = root->AddComponent<Effect_SkillHuo>();
    // Each of the nine meteors has Impact as child 0 and Falling as child 1, both hidden, so every
    // stage can be shown for one meteor at a time. Swapping the two blocks would change those
    // indexes.
    for (int i = 0; i < 9; ++i) {
        GameObject* meteor = Child(root, ("Meteor_" + std::to_string(i)).c_str());
        GameObject* impact = Child(meteor, "Impact");
        AddSparks(impact, ArtPaths::kFireMaterial, 18, 2.4f, 0.3f, kMeteorOrder);
        impact->SetActive(false);
        GameObject* falling = Child(meteor, "Falling");
        AddSprite(falling, ArtPaths::kMeteor, kMeteorOrder + 1);
        falling->SetActive(false);
        // The list holds plain pointers in creation order. The transforms belong to the children
        // of this root, so the pointers are good only as long as those children exist.
        shower->EffectHuo.push_back(&meteor->transform);
    }
    return root;
}

void Register(const std::string& name, Resources::TemplateBuilder builder) {
    Resources::RegisterTemplate(kPrefix + name, std::move(builder));
}

}  // namespace

// Returns a fresh object on each call, with no parent. It is only a picture, without a Ball
// component or a collider, so it can't act as a real shot.
GameObject* BuildShootEliminateLook() {
    GameObject* root = GameObject::Create("BallShootEliEff");
    AddSprite(root, ArtPaths::kShootEliminate, 212);
    return root;
}

GameObject* BuildShootBombLook() {
    GameObject* root = GameObject::Create("BallShootBombEff");
    AddSprite(root, ArtPaths::kShootBomb, 212);
    // Drawn one step behind the bomb, 211 against 212, while the fuse sparks go in front at 213.
    // The glow must stay the first child, since the fuse is expected at index 1.
    GameObject* glow = Child(root, "Glow");
    AddSprite(glow, ArtPaths::kParticleGlow, 211);
    // Child 1: the burning fuse, lit only while the bomb is the next shot.
    GameObject* fuse = Child(root, "Fuse");
    auto* ps = fuse->AddComponent<ParticleSystem>();
    ps->material = Resources::LoadMaterial(ArtPaths::kSparkMaterial);
    ps->emissionRate = 20;
    ps->startLifetimeMin = 0.2f;
    ps->startLifetimeMax = 0.4f;
    ps->startSpeedMin = 0.3f;
    ps->startSpeedMax = 0.8f;
    ps->startSizeMin = 0.04f;
    ps->startSizeMax = 0.08f;
    ps->sortingOrder = 213;
    // The offset moves the sparks up and to the right of the bomb's centre. The fuse leaves this
    // function active, so the caller has to switch it off when the bomb is not next.
    fuse->transform.localPosition = {0.12f, 0.2f, 0};
    return root;
}

void RegisterEffectTemplates() {
    Register("Ridge", BuildRidge);
    // These lambdas wrap the builder because a template builder takes no arguments. They capture
    // nothing, since the tags are static members of LevelRidge.
    Register(LevelRidge::kRidgeUpTag, [] { return BuildSingleRidgeZone(LevelRidge::kRidgeUpTag); });
    Register(LevelRidge::kRidgeDownTag,
             [] { return BuildSingleRidgeZone(LevelRidge::kRidgeDownTag); });
    Register("HourGlass", BuildHourGlass);
    Register("BG_FX_0", BuildBGFX0);
    Register("BG_FX_1", BuildBGFX1);
    Register("BG_FX_2", BuildBGFX2);
    Register("BG_FX_3", BuildBGFX3);
    Register("BG_FX_4", BuildBGFX4);
    Register("ParticleMap", BuildRibbon);
    Register("EndGetScores", BuildEndGetScores);
    Register("ElimGetScores", BuildElimGetScores);
    Register("EndCaveat", BuildEndCaveat);
    Register("Effect_Skill_lHuo", BuildMeteorShower);
}

}  // namespace lp

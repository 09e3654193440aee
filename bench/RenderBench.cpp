// One headless frame of a busy play field: 600 moving sprites with colliders and 30 trigger
// volumes the size of track bridges and hourglasses, ticked without a backend and then drawn by the
// pipeline into the recording backend. The second case has ball-like objects: a sorting group on
// each root, a rolling mesh and an icon below it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/Camera.h"
#include "core/Collider.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/MeshRenderer.h"
#include "core/RenderPipeline.h"
#include "core/SortingGroup.h"
#include "core/SpriteRenderer.h"
#include "core/Time.h"
#include "helpers/RecordingRenderBackend.h"

namespace lp {
namespace {

/// Slides to and fro along a short stretch, as balls are carried along a track: a lookup
/// and a little arithmetic per frame, the heading kept between turns.
struct Mover : Component {
    Vec3 center;
    float phase = 0;
    float speed = 0.9f;
    void Update() override {
        phase += Time::deltaTime() * speed;
        if (phase > 0.3f || phase < -0.3f) {
            speed = -speed;
            transform->localEulerAngles.z = speed > 0 ? -90.0f : 90.0f;
        }
        transform->localPosition = center + Vec3{phase, 0, 0};
    }
};

/// Counts what a trigger volume hears, to show how busy the physics step is.
struct TriggerCount : Component {
    static inline long events = 0;
    void OnTriggerEnter(Collider*) override { ++events; }
    void OnTriggerStay(Collider*) override { ++events; }
};

/// Rolls the mesh child like a ball on a track.
struct Roller : Component {
    Transform* mesh = nullptr;
    void Update() override { mesh->localEulerAngles.x += 6.0f; }
};

struct Field {
    Engine engine;
    RecordingRenderBackend backend{540, 960};
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(46, 46);

    Field() {
        Screen::SetSize(540, 960);
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        for (int i = 0; i < 30; ++i) {
            auto* t = GameObject::Create("trigger")->AddComponent<Collider>();
            t->isTrigger = true;
            // bridge- and hourglass-sized volumes, each over a few balls at a time
            t->shape = i % 2 ? ColliderShape::Box : ColliderShape::Circle;
            t->radius = 0.25f;
            t->size = {0.6f, 0.4f};
            t->transform->localPosition = {-2.5f + (i % 6) * 1.0f, -4.0f + (i / 6) * 2.0f, 0};
            t->gameObject->AddComponent<TriggerCount>();
        }
    }
    Vec3 Spot(int i) const { return {-2.7f + (i % 20) * 0.28f, -5.0f + (i / 20) * 0.34f, 0}; }
    GameObject* AddMoving(int i) {
        GameObject* go = GameObject::Create("ball");
        auto* m = go->AddComponent<Mover>();
        m->center = Spot(i);
        m->phase = (i % 7) * 0.08f - 0.24f;
        go->transform.localEulerAngles.z = -90;
        auto* c = go->AddComponent<Collider>();
        c->radius = 0.23f;
        return go;
    }
    void Frame() {
        engine.Tick(1.0f / 60.0f);
        RenderPipeline::Draw(backend);
    }
};

void BM_HeadlessFrame600Sprites(benchmark::State& state) {
    Field f;
    auto sprite = Sprite::FromTexture(f.texture, 100);
    for (int i = 0; i < 600; ++i) {
        auto* r = f.AddMoving(i)->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = i % 7;
    }
    for (int i = 0; i < 10; ++i) f.Frame();
    TriggerCount::events = 0;
    long frames = 0;
    for (auto _ : state) {
        f.Frame();
        ++frames;
    }
    state.counters["draws"] = RenderPipeline::lastStats().draws;
    state.counters["triggerEvents/frame"] =
        static_cast<double>(TriggerCount::events) / std::max(1L, frames);
}
BENCHMARK(BM_HeadlessFrame600Sprites)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrame300Balls(benchmark::State& state) {
    Field f;
    auto mat = std::make_shared<Material>();
    for (int i = 0; i < 8; ++i) mat->rollFrames.push_back(std::make_shared<Texture>(46, 46));
    auto icon = Sprite::FromTexture(f.texture, 100);
    for (int i = 0; i < 300; ++i) {
        GameObject* ball = f.AddMoving(i * 2);
        ball->AddComponent<SortingGroup>()->sortingOrder = i;
        GameObject* mesh = GameObject::Create("mesh", &ball->transform);
        mesh->transform.localScale = {0.46f, 0.46f, 0.46f};
        mesh->AddComponent<MeshRenderer>()->material = mat;
        ball->AddComponent<Roller>()->mesh = &mesh->transform;
        GameObject* prop = GameObject::Create("icon", &ball->transform);
        auto* r = prop->AddComponent<SpriteRenderer>();
        r->sprite = icon;
        r->sortingOrder = 1;
    }
    for (int i = 0; i < 10; ++i) f.Frame();
    for (auto _ : state) f.Frame();
    state.counters["draws"] = RenderPipeline::lastStats().draws;
    state.counters["batches"] = RenderPipeline::lastStats().batches;
}
BENCHMARK(BM_HeadlessFrame300Balls)->Unit(benchmark::kMicrosecond);

/// The pipeline alone on the 600-sprite field, to tell drawing from the tick.
void BM_Pipeline600Sprites(benchmark::State& state) {
    Field f;
    auto sprite = Sprite::FromTexture(f.texture, 100);
    for (int i = 0; i < 600; ++i) f.AddMoving(i)->AddComponent<SpriteRenderer>()->sprite = sprite;
    f.Frame();
    for (auto _ : state) RenderPipeline::Draw(f.backend);
}
BENCHMARK(BM_Pipeline600Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lp

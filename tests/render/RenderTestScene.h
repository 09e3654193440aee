#pragma once
// A small world for render tests: a 500 x 1000 screen and a camera of size 5 at the origin,
// so one world unit is 100 pixels and world (0, 0) is screen (250, 500).
#include <gtest/gtest.h>

#include <string>

#include "core/Camera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/RenderPipeline.h"
#include "core/Sprite.h"
#include "core/SpriteRenderer.h"
#include "helpers/RecordingRenderBackend.h"

namespace lp {

class RenderTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(500, 1000);
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->orthographicSize = 5;
    }
    void TearDown() override { Screen::SetSize(540, 960); }

    static TexturePtr MakeTexture(const std::string& name, int w = 100, int h = 100) {
        auto t = std::make_shared<Texture>(w, h);
        t->name = name;
        return t;
    }
    /// A sprite object whose texture carries the object's name.
    SpriteRenderer* AddSprite(const std::string& name, Vec3 pos = {}, int layer = 0, int order = 0,
                              Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform.localPosition = pos;
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::FromTexture(MakeTexture(name));
        r->sortingLayer = layer;
        r->sortingOrder = order;
        return r;
    }
    void Draw() { RenderPipeline::Draw(backend); }

    Engine engine;
    RecordingRenderBackend backend{500, 1000};
    Camera* camera = nullptr;
};

}  // namespace lp

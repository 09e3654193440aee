#pragma once
// The browser page as the game's host: the WebGL canvas, Web Audio, the page's clock, and the
// canvas size followed once a frame. The page pushes pointer input itself (longpo_feed_input),
// so polling only follows the canvas; a page never asks to quit.
#include "core/Platform.h"
#include "web/WebAudioBackend.h"
#include "web/WebRenderBackend.h"

namespace lp {

class WebPlatform : public Platform {
public:
    /// Opens WebGL on the page's canvas; ok() tells whether it could.
    WebPlatform();

    bool ok() const override { return opened_; }
    WebRenderBackend* render() override { return opened_ ? &render_ : nullptr; }
    WebAudioBackend* audio() override { return &audio_; }
    bool PollEvents() override;
    double RealSeconds() const override;
    void KeepFrameCopies(bool) override {}
    /// A page keeps no files: there is nowhere to save a picture.
    bool SaveScreenshot(const std::string&) override { return false; }

private:
    WebRenderBackend render_;
    WebAudioBackend audio_;
    bool opened_ = false;
};

}  // namespace lp

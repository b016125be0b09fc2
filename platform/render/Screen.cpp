#include "render/Screen.h"

#include <algorithm>

#include "engine/Engine.h"
#include "render/CameraPass.h"
#include "render/UiPass.h"

namespace render {

Screen& Screen::Of(engine::Engine& engine) {
    Screen& screen = engine.Static<Screen>();
    if (!screen._engine) screen.Attach(engine);
    return screen;
}

Screen::Screen() {
    AddPass(RenderPass::CameraOrder, std::make_shared<CameraPass>());
    AddPass(RenderPass::UiOrder, std::make_shared<UiPass>());
}

void Screen::Attach(engine::Engine& engine) {
    _engine = &engine;
    // The callback lives as long as the engine, and so does this screen (one of its statics).
    engine.AddFrameCallback(engine::Phase::Render, [this] { OnRenderPhase(); });
}

Screen::PassId Screen::AddPass(int order, std::shared_ptr<RenderPass> pass) {
    const PassId id = _nextId++;
    // After every pass of the same or a lower order, so that equal orders keep their adding order.
    const auto at = std::upper_bound(_passes.begin(), _passes.end(), order,
                                     [](int o, const Pass& p) { return o < p.order; });
    _passes.insert(at, Pass{id, order, std::move(pass)});
    return id;
}

void Screen::RemovePass(PassId id) {
    std::erase_if(_passes, [id](const Pass& p) { return p.id == id; });
}

void Screen::OnRenderPhase() {
    if (!_drawRequested) return;
    DrawNow();
}

void Screen::DrawNow() {
    _drawRequested = false;
    const engine::Screen& size = _engine->GetScreen();
    if (_framebuffer.Width() != size.Width() || _framebuffer.Height() != size.Height())
        _framebuffer.Resize(size.Width(), size.Height());
    _framebuffer.Clear(_clearColor);
    // A copy, so that a pass may add or remove passes for later draws.
    const std::vector<Pass> passes = _passes;
    for (const auto& p : passes) p.pass->Draw(*_engine, _framebuffer);
    _drawnFrame = _engine->GetTime().frameCount();
    ++_drawCount;
}

void Screen::ReadPixels(engine::Texture2D& target, engine::Rect source, int destX, int destY) {
    if (_drawnFrame != _engine->GetTime().frameCount()) DrawNow();
    _framebuffer.CopyTo(target, source, destX, destY);
}

void Screen::ReadScreen(std::function<void(std::shared_ptr<engine::Texture2D>)> done) {
    RequestDraw();
    _engine->Post(engine::Phase::EndOfFrame, [this, done = std::move(done)] {
        const engine::Screen& size = _engine->GetScreen();
        auto texture =
            engine::Texture2D::Create(size.Width(), size.Height(), engine::TextureFormat::RGB24, false);
        ReadPixels(*texture, {0, 0, static_cast<float>(size.Width()), static_cast<float>(size.Height())}, 0,
                   0);
        texture->Apply();
        done(std::move(texture));
    });
}

}  // namespace render

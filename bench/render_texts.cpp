// One UI pass over a 1280 x 720 screen full of texts: 60 labels of Chinese (both scripts) and
// Latin at 24 to 40 pixels, 135 glyphs (character and size pairs). "Cached" draws with every
// glyph already rendered, the cost of each later screenshot; "GlyphsRendered" empties the glyph
// cache before each draw, so every glyph is rendered again; "FirstDraw" is a fresh engine's
// first draw, which also finds and opens the font.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "render/Framebuffer.h"
#include "render/TextRasterizer.h"
#include "render/UiPass.h"
#include "support/CanvasTestScene.h"
#include "ui/Text.h"

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;

const char* const Lines[] = {
    "請將鏡頭對準繪本的頁面",
    "请将镜头对准绘本的页面",
    "Take a picture",
    "讓魔法出現！",
    "让魔法出现！",
    "Page 3 of 12",
    "上傳繪本 閱讀繪本",
    "上传绘本 阅读绘本",
    "Happy birthday",
    "生日快樂",
    "生日快乐",
    "Version 1.0.3",
};

// A screen of texts: 12 rows of 5 labels.
std::unique_ptr<testing_support::CanvasTestScene> MakeScreen() {
    auto s = std::make_unique<testing_support::CanvasTestScene>(Width, Height);
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 5; ++column) {
            auto& o = testing_support::CanvasTestScene::AddRect(
                *s->canvas, "Label",
                {static_cast<float>(column * 256), static_cast<float>(row * 60), 256, 60});
            auto& text = o.AddComponent<ui::Text>(Lines[(row + column) % 12]);
            text.SetFontSize(24 + 4 * ((row + column) % 5));
            text.SetColor({1, 1, 1, 1});
        }
    }
    return s;
}

render::GlyphCache& Glyphs(engine::Engine& engine) {
    auto* glyphs = render::TextRasterizer::Of(engine).Glyphs();
    if (!glyphs) throw std::runtime_error("no font to draw texts with");
    return *glyphs;
}

void BM_Texts_Cached(benchmark::State& state) {
    auto s = MakeScreen();
    render::UiPass pass;
    render::Framebuffer frame(Width, Height);
    pass.Draw(s->E(), frame);
    const long rendered = Glyphs(s->E()).RenderedCount();
    for (auto _ : state) {
        pass.Draw(s->E(), frame);
        benchmark::DoNotOptimize(frame.Pixels().data());
    }
    if (Glyphs(s->E()).RenderedCount() != rendered) throw std::runtime_error("glyphs rendered again");
    state.counters["glyphs"] = static_cast<double>(rendered);
}

void BM_Texts_GlyphsRendered(benchmark::State& state) {
    auto s = MakeScreen();
    render::UiPass pass;
    render::Framebuffer frame(Width, Height);
    pass.Draw(s->E(), frame);
    for (auto _ : state) {
        state.PauseTiming();
        Glyphs(s->E()).Clear();
        state.ResumeTiming();
        pass.Draw(s->E(), frame);
        benchmark::DoNotOptimize(frame.Pixels().data());
    }
}

void BM_Texts_FirstDraw(benchmark::State& state) {
    render::Framebuffer frame(Width, Height);
    for (auto _ : state) {
        state.PauseTiming();
        auto s = MakeScreen();
        render::UiPass pass;
        state.ResumeTiming();
        pass.Draw(s->E(), frame);
        benchmark::DoNotOptimize(frame.Pixels().data());
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_Texts_Cached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Texts_GlyphsRendered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Texts_FirstDraw)->Unit(benchmark::kMillisecond);

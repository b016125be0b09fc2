#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "ScreenWalk.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "render/Framebuffer.h"
#include "render/Screen.h"
#include "render/UiPass.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/PopupDatabase.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/Text.h"

namespace screen_audit {

// What the screen shows, checked against the object tree: every text shown is seen in the
// screenshot (it changes the pixels of its rectangle), every picture shown differs from what lies
// behind it. "Shown" is what the UI pass draws: active, enabled, under an enabled root canvas,
// not wholly transparent, not mostly clipped away by a mask (a text: nor off the screen), a text
// with some text. A text under one of the app's popups needs only to show on what lies behind it.
class ScreenAudit {
public:
    // A pixel counts as changed when a channel moves by more than this.
    static constexpr int TextInk = 40;
    static constexpr int PictureChange = 12;
    // A text shows when this many pixels of its rectangle carry its ink.
    static constexpr int TextPixels = 12;
    // A picture stands out when this share of its visible rectangle differs from what lies behind.
    static constexpr double PictureShare = 0.01;

    explicit ScreenAudit(engine::Engine& engine) : _engine(engine) {}

    struct Element {
        engine::Component* component = nullptr;
        bool text = false;
        std::string path;
        engine::Rect visible;
        // On show, so checked (the rest is drawn all the same).
        bool audited = true;
    };

    // Every fault of the screen as it stands, one line each, named `screen`.
    std::vector<std::string> Check(const std::string& screen) {
        std::vector<std::string> faults;
        Collect();
        const render::Framebuffer world = WorldOnly();

        // The UI drawn one element at a time, in the UI pass's order (only the element enabled,
        // drawn over what came before it): each picture and text against what lies behind it.
        for (auto& e : _elements) e.component->SetEnabled(false);
        render::Framebuffer before = world;
        std::vector<bool> inked(_elements.size(), false);
        for (std::size_t i = 0; i < _elements.size(); ++i) {
            auto& e = _elements[i];
            render::Framebuffer after = before;
            e.component->SetEnabled(true);
            render::UiPass().Draw(_engine, after);
            e.component->SetEnabled(false);
            if (!e.audited) {
            } else if (e.text) {
                inked[i] = Changed(before, after, e.visible, TextInk) >= TextPixels;
            } else {
                const int changed = Changed(before, after, e.visible, PictureChange);
                const double area = Area(e.visible);
                if (changed < std::max(16.0, area * PictureShare))
                    faults.push_back(
                        fmt::format("{}: picture {} ({}) does not stand out from what lies behind "
                                    "it ({} of {} pixels differ)",
                                    screen, e.path, SpriteName(e), changed, area));
            }
            before = std::move(after);
        }
        const render::Framebuffer whole = before;

        // Each text against the whole screenshot without it (what else is drawn over its
        // rectangle, drawn without it). A text that a popup of the app covers (a dialog over the
        // scene) is seen once the popup has gone.
        for (std::size_t i = 0; i < _elements.size(); ++i) {
            const auto& e = _elements[i];
            if (!e.text || !e.audited) continue;
            std::vector<engine::Component*> others;
            for (std::size_t j = 0; j < _elements.size(); ++j)
                if (j != i && (_elements[j].text || Overlap(_elements[j].visible, e.visible)))
                    others.push_back(_elements[j].component);
            for (auto* c : others) c->SetEnabled(true);
            render::Framebuffer without = world;
            render::UiPass().Draw(_engine, without);
            for (auto* c : others) c->SetEnabled(false);
            const int ink = Changed(without, whole, e.visible, TextInk);
            if (ink < TextPixels && inked[i] && CoveredByPopup(i)) continue;
            if (ink < TextPixels)
                faults.push_back(fmt::format("{}: text {} \"{}\" cannot be seen ({} pixels of ink)", screen,
                                             e.path, static_cast<ui::Text*>(e.component)->GetText(), ink));
        }
        for (auto& e : _elements) e.component->SetEnabled(true);
        _whole = whole;
        return faults;
    }

    // The screenshot of the last check.
    const render::Framebuffer& Whole() const { return _whole; }
    const std::vector<Element>& Elements() const { return _elements; }

    // How many pixels of `rect` differ between `a` and `b` by more than `threshold` in a channel.
    static int Changed(const render::Framebuffer& a, const render::Framebuffer& b, engine::Rect rect,
                       int threshold) {
        const auto [x0, x1] = Span(rect.x, rect.width, a.Width());
        const auto [y0, y1] = Span(rect.y, rect.height, a.Height());
        int changed = 0;
        for (int y = y0; y < y1; ++y) {
            const auto ra = a.Row(y), rb = b.Row(y);
            for (int x = x0; x < x1; ++x) {
                const auto& p = ra[static_cast<std::size_t>(x)];
                const auto& q = rb[static_cast<std::size_t>(x)];
                if (std::abs(p.r - q.r) > threshold || std::abs(p.g - q.g) > threshold ||
                    std::abs(p.b - q.b) > threshold)
                    ++changed;
            }
        }
        return changed;
    }

    // The mean difference of two same-sized rectangles of one picture, 0..255.
    static double MeanDifference(const render::Framebuffer& f, engine::Rect a, engine::Rect b) {
        const auto [ax0, ax1] = Span(a.x, a.width, f.Width());
        const auto [ay0, ay1] = Span(a.y, a.height, f.Height());
        const auto [bx0, bx1] = Span(b.x, b.width, f.Width());
        const auto [by0, by1] = Span(b.y, b.height, f.Height());
        const int w = std::min(ax1 - ax0, bx1 - bx0), h = std::min(ay1 - ay0, by1 - by0);
        if (w <= 0 || h <= 0) return 0;
        double sum = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto p = f.Pixel(ax0 + x, ay0 + y), q = f.Pixel(bx0 + x, by0 + y);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
        return sum / (3.0 * w * h);
    }

private:
    static bool Overlap(engine::Rect a, engine::Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // Whether a picture of the popups' root drawn after element `i` covers all of it.
    bool CoveredByPopup(std::size_t i) const {
        const engine::Rect& r = _elements[i].visible;
        for (std::size_t j = i + 1; j < _elements.size(); ++j) {
            const Element& e = _elements[j];
            if (e.text || !e.audited || !e.path.starts_with("Popups/")) continue;
            const engine::Rect& c = e.visible;
            if (c.x <= r.x && c.y <= r.y && c.x + c.width >= r.x + r.width &&
                c.y + c.height >= r.y + r.height)
                return true;
        }
        return false;
    }

    static std::pair<int, int> Span(float from, float length, int size) {
        const auto clamp = [size](float v) {
            return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(size)));
        };
        return {clamp(std::ceil(from - 0.5f)), clamp(std::ceil(from + length - 0.5f))};
    }
    static double Area(engine::Rect r) { return static_cast<double>(r.width) * r.height; }

    static std::string SpriteName(const Element& e) {
        if (const auto* image = dynamic_cast<const ui::Image*>(e.component)) {
            const std::string name = image->SpriteName();
            return name.empty() ? "no sprite" : "\"" + name + "\"";
        }
        return "raw image";
    }

    static float GroupAlpha(const engine::SceneObject& object) {
        float alpha = 1;
        for (const auto* g : object.GetComponents<ui::CanvasGroup>())
            if (g->Enabled()) alpha *= g->Alpha();
        return alpha;
    }

    struct Root {
        engine::SceneObject* object;
        bool popups;
        int sortingOrder, order;
    };

    // The root canvases in the order the UI pass draws them.
    std::vector<Root> Canvases() {
        auto& scenes = _engine.Scenes();
        std::vector<engine::Scene*> list = scenes.LoadedScenes();
        list.push_back(&scenes.PersistentScene());
        std::vector<Root> roots;
        std::function<void(engine::SceneObject&)> find = [&](engine::SceneObject& o) {
            if (!o.ActiveSelf()) return;
            if (auto* canvas = o.GetComponent<ui::Canvas>(); canvas && canvas->Enabled()) {
                const bool popups = o.Parent() == nullptr && &o.GetScene() == &scenes.PersistentScene() &&
                                    o.Name() == std::string_view(ui::PopupDatabase::RootName);
                roots.push_back({&o, popups, canvas->SortingOrder(), static_cast<int>(roots.size())});
                return;
            }
            for (auto* c : o.Children()) find(*c);
        };
        for (auto* scene : list)
            for (auto* root : scene->RootObjects()) find(*root);
        std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
            if (a.popups != b.popups) return b.popups;
            return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.order < b.order;
        });
        return roots;
    }

    // Everything the UI pass draws, in its order.
    void Collect() {
        _elements.clear();
        std::map<const engine::SceneObject*, std::string> paths;
        screen_walk::Walk(_engine, [&paths](engine::SceneObject& o, const std::string& p) { paths[&o] = p; });
        const auto& size = _engine.GetScreen();
        const engine::Rect screen{0, 0, static_cast<float>(size.Width()), static_cast<float>(size.Height())};
        std::function<void(engine::SceneObject&, float, engine::Rect)> down =
            [&](engine::SceneObject& o, float alpha, engine::Rect clip) {
                if (!o.ActiveSelf()) return;
                alpha *= GroupAlpha(o);
                if (alpha <= 0) return;
                for (const auto* mask : o.GetComponents<ui::RectMask2D>())
                    if (mask->Enabled()) clip = ui::RectMask2D::Intersect(clip, o.GetTransform().WorldRect());
                if (!(clip.width > 0) || !(clip.height > 0)) return;
                const engine::Rect rect = o.GetTransform().WorldRect();
                const auto add = [&](engine::Component* c, bool text, float colourAlpha, float fill,
                                     bool drawsSomething) {
                    engine::Rect r = rect;
                    r.width *= fill;
                    const engine::Rect visible = ui::RectMask2D::Intersect(clip, r);
                    bool audited = drawsSomething && alpha * colourAlpha >= 0.02f && visible.width >= 2 &&
                                   visible.height >= 2;
                    // A text mostly out of view, or a picture mostly scrolled out of its list's view
                    // (the last row), is not on show.
                    if (text && Area(visible) < 0.6 * Area(r)) audited = false;
                    if (Area(visible) < 0.6 * Area(ui::RectMask2D::Intersect(screen, r))) audited = false;
                    _elements.push_back({c, text, paths[&o], visible, audited});
                };
                for (auto* image : o.GetComponents<ui::Image>())
                    if (image->IsActiveAndEnabled())
                        add(image, false, image->Color().a, image->FillAmount(), image->FillAmount() > 0);
                for (auto* raw : o.GetComponents<ui::RawImage>())
                    if (raw->IsActiveAndEnabled())
                        add(raw, false, raw->Color().a, 1, raw->Texture() != nullptr);
                for (auto* text : o.GetComponents<ui::Text>())
                    if (text->IsActiveAndEnabled())
                        add(text, true, text->Color().a, 1, !text->GetText().empty());
                for (auto* child : o.Children()) down(*child, alpha, clip);
            };
        for (const auto& root : Canvases()) {
            float alpha = 1;
            for (const auto* p = root.object->Parent(); p; p = p->Parent()) alpha *= GroupAlpha(*p);
            engine::Rect clip = screen;
            if (const auto* parent = root.object->Parent())
                if (const auto c = ui::RectMask2D::ClipRectOf(*parent))
                    clip = ui::RectMask2D::Intersect(clip, *c);
            down(*root.object, alpha, clip);
        }
    }

    // The screen as the cameras draw it, without the UI.
    render::Framebuffer WorldOnly() {
        std::vector<ui::Canvas*> off;
        for (const auto& root : Canvases()) {
            auto* canvas = root.object->GetComponent<ui::Canvas>();
            canvas->SetEnabled(false);
            off.push_back(canvas);
        }
        auto& screen = render::Screen::Of(_engine);
        screen.DrawNow();
        render::Framebuffer world = screen.GetFramebuffer();
        for (auto* canvas : off) canvas->SetEnabled(true);
        return world;
    }

    engine::Engine& _engine;
    std::vector<Element> _elements;
    render::Framebuffer _whole;
};

}  // namespace screen_audit

/*
 * Builds the record scene as a tree of objects under the main canvas: a backdrop, the strip of
 * page pictures, the list of page items, the controls and the start screen. The pictures are
 * loaded once and passed to both strip and list, which therefore have the same pages in the same
 * order. Each builder makes its objects first, then attaches the view that refers to them and
 * returns it for registration in the scene context. Positions are centres, worked out from the
 * screen size and the constants below.
 */
#include "scenes/record/RecordScene.h"

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/AudioSource.h"
#include "l10n/LocalizationParamsManager.h"
#include "media/common/UiBuilder.h"
#include "scenes/book/PagePictures.h"
#include "scenes/record/installers/RecordInstaller.h"
#include "scenes/record/installers/RecordSettingsInstaller.h"
#include "scenes/record/view/ControllerView.h"
#include "scenes/record/view/ItemView.h"
#include "scenes/record/view/PageView.h"
#include "scenes/record/view/RecordSceneView.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/PageModel.h"
#include "ui/CanvasGroup.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"
#include "ui/UIView.h"

namespace vexo::scene::record {
namespace {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

// Where the strip's window stands and how large a page picture is drawn.
constexpr glm::vec2 kPageSize{400, 300};
// At a height of 300 the window spans 280 to 580, which leaves 11 above the toggles, whose top
// edge is at 214 + 55 = 269.
constexpr float kStripCentreY = 430;
// The list's items.
constexpr glm::vec2 kItemSize{96, 72};
constexpr float kItemSpacing = 12;
// The list is 72 + 2 * 12 = 96 high and spans 10 to 106. The toggles' labels end at 117, so a
// larger item or spacing soon runs into them.
constexpr float kListCentreY = 58;
// The record and play toggles, their labels below them clear of the list.
constexpr float kControlsY = 214;

// One picture per page of the book, shared by the strip and the list.
Sprites PagePictures() {
    // Without a project container or page settings the result is empty, and the scene is built
    // with no pages.
    auto project = core::ProjectContext::Current().container;
    auto settings = project ? project->TryResolve<project::model::PageModel::Settings>() : nullptr;
    Sprites sprites;
    const std::size_t pages = settings ? settings->pageDataList.size() : 0;
    for (std::size_t i = 0; i < pages; ++i)
        sprites.push_back(book::PagePictures::Load(static_cast<int>(i) + 1));
    // Every load result was pushed, an empty one too, so index i stays page i + 1.
    return sprites;
}

// With no loaded sprite, the image is given the page's sprite name instead.
void ShowPicture(ui::Image& image, const std::shared_ptr<engine::Sprite>& sprite, int page) {
    if (sprite)
        image.SetSprite(sprite);
    else
        image.SetSpriteName(book::PagePictures::SpriteName(page));
}

// A toggle whose "Background" child is its off look and its "Checkmark" child its on look.
ui::Toggle& LookToggle(engine::SceneObject& parent, const std::string& name, const std::string& term,
                       glm::vec2 center, glm::vec2 size, const std::string& look) {
    using namespace common::UiBuilder;
    auto& object = Rect(parent, name, center, size);
    auto& toggle = object.AddComponent<ui::Toggle>();
    Image(Rect(object, view::ControllerView::BackgroundName, {0, 0}, size), look + "-off");
    auto& checkmark = Rect(object, view::ControllerView::CheckmarkName, {0, 0}, size);
    Image(checkmark, look + "-on");
    // The on look starts hidden, so the off look shows until the checkmark is activated.
    checkmark.SetActive(false);
    // For a toggle of 110 the label's centre lies 55 + 22 = 77 below the toggle's centre. At 40
    // high it begins 2 below the toggle's edge.
    Label(Rect(object, "Label", {0, -size.y * 0.5f - 22}, {size.x * 1.6f, 40}), term)
        .SetColor({0.1f, 0.1f, 0.1f, 1});
    return toggle;
}

view::ControllerView& BuildController(engine::SceneObject& canvas, glm::vec2 screen) {
    using namespace common::UiBuilder;
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "ControllerView", "RecordController");
    auto& object = uiView.GameObject();
    // The recordings play back through the view's own source.
    object.AddComponent<engine::AudioSource>();
    // The toggles' centres are 220 apart. Their labels are 110 * 1.6 = 176 wide, so 44 remains
    // between them; longer texts have little room to grow.
    auto& record = LookToggle(object, "RecordToggle", "record/toggle/record",
                              {screen.x / 2 - 110, kControlsY}, {110, 110}, "record");
    auto& play = LookToggle(object, "PlayToggle", "record/toggle/play", {screen.x / 2 + 110, kControlsY},
                            {110, 110}, "play");
    auto& labelObject = Rect(object, "PageLabel", {screen.x / 2, screen.y - 70}, {360, 48});
    auto& label = Label(labelObject, "record/label/page");
    labelObject.AddComponent<l10n::LocalizationParamsManager>();
    auto& display = Rect(object, "TimeDisplay", {screen.x / 2 + 300, kControlsY}, {120, 80});
    Image(display, "time-background").SetRaycastTarget(false);
    auto& timeDisplay = display.AddComponent<ui::CanvasGroup>();
    // Alpha 0 keeps the display in the scene but unseen until the alpha is raised.
    timeDisplay.SetAlpha(0);
    Label(Rect(display, "Time", {0, 0}, {120, 80}), "", "30");
    // Added last, as the constructor takes references to the parts built above.
    return object.AddComponent<view::ControllerView>(uiView, record, play, label, timeDisplay);
}

view::PageView& BuildStrip(engine::SceneObject& canvas, glm::vec2 screen, const Sprites& pictures) {
    using namespace common::UiBuilder;
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "PageView", "RecordStrip");
    auto& object = uiView.GameObject();
    // The window the strip slides in: what lies outside it is neither drawn nor tapped.
    auto& window = Rect(object, "Window", {screen.x / 2, kStripCentreY}, kPageSize);
    window.AddComponent<ui::RectMask2D>();
    auto& container = Rect(window, "Pages", {0, 0}, kPageSize);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // Pages stand side by side from the container's centre: page 1 at 0, page 2 at 400, page 3
        // at 800. Moving the container 400 to the left brings the next page into the window.
        auto& page =
            Rect(container, fmt::format("Page {0}", n), {kPageSize.x * static_cast<float>(i), 0}, kPageSize);
        auto& picture = Image(page);
        ShowPicture(picture, pictures[i], n);
        picture.SetRaycastTarget(false);
        // Both languages' texts share this spot. It is centred at -114 and 48 high, so it ends 12
        // above the picture's lower edge at -150.
        const glm::vec2 textAt{0, -kPageSize.y * 0.38f};
        const glm::vec2 textSize{kPageSize.x * 0.9f, kPageSize.y * 0.16f};
        Image(Rect(page, "Chinese", textAt, textSize)).SetRaycastTarget(false);
        Image(Rect(page, "English", textAt, textSize), fmt::format("text-page-{0}-en", n))
            .SetRaycastTarget(false);
    }
    // The arrows' centres are 200 + 90 = 290 from the middle. With a width of 120 they begin at
    // 230, 30 clear of the window.
    const float arrowX = kPageSize.x / 2 + 90;
    auto& previous = Button(object, "PreviousButton", "record/button/previous",
                            {screen.x / 2 - arrowX, kStripCentreY}, {120, 96});
    auto& next =
        Button(object, "NextButton", "record/button/next", {screen.x / 2 + arrowX, kStripCentreY}, {120, 96});
    auto& strip = object.AddComponent<view::PageView>(uiView, previous, next, container);
    // Called once every page stands in the container.
    strip.InitChildren();
    return strip;
}

view::ItemView& BuildList(engine::SceneObject& canvas, glm::vec2 screen, const Sprites& pictures) {
    using namespace common::UiBuilder;
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "ItemView", "RecordList");
    auto& object = uiView.GameObject();
    // Leaves 90 free at either side of the screen, and one spacing above and below the items.
    const glm::vec2 viewSize{screen.x - 180, kItemSize.y + 2 * kItemSpacing};
    auto& list = Rect(object, "PageList", {screen.x / 2, kListCentreY}, viewSize);
    // Catches a drag that starts between the items.
    Image(list, "list-background");
    auto& scroll = list.AddComponent<ui::ScrollRect>();
    scroll.SetVertical(false);
    auto& viewport = Rect(list, "Viewport", {0, 0}, viewSize);
    viewport.AddComponent<ui::RectMask2D>();
    const float step = kItemSize.x + kItemSpacing;
    // One spacing before the first item and one after each: 10 pages give 12 + 10 * 108 = 1092.
    const glm::vec2 contentSize{kItemSpacing + step * static_cast<float>(pictures.size()), viewSize.y};
    // Its left end on the viewport's left end: the list starts at page 1.
    auto& content = Rect(viewport, "Content", {(contentSize.x - viewSize.x) / 2, 0}, contentSize);
    content.AddComponent<ui::ToggleGroup>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // Measured from the content's centre. With 10 pages the left edge is at -546, so item 1
        // stands at -546 + 12 + 48 = -486 and item 2 at -378.
        const float x = -contentSize.x / 2 + kItemSpacing + step * static_cast<float>(i) + kItemSize.x / 2;
        auto& item = Rect(content, fmt::format("Item {0}", n), {x, 0}, kItemSize);
        ShowPicture(Image(item), pictures[i], n);
        item.AddComponent<ui::Toggle>();
        Label(Rect(item, "Number", {0, 0}, kItemSize), "").SetColor({0.1f, 0.1f, 0.1f, 1});
        // The mark sits in the upper right corner, 2 inside both edges: its centre is at 34
        // across, and 34 + 12 = 46 of the item's 48.
        Image(
            Rect(item, view::ItemView::RecordedName, {kItemSize.x / 2 - 14, kItemSize.y / 2 - 14}, {24, 24}),
            "recorded-mark")
            .SetRaycastTarget(false);
    }
    auto& itemView = object.AddComponent<view::ItemView>(uiView, scroll, content);
    itemView.InitChildren();
    return itemView;
}

}  // namespace

void BuildRecordScene(engine::Scene& scene) {
    using namespace common::UiBuilder;
    auto& context = core::SceneAssembly::Context(scene);
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();

    const Sprites pictures = PagePictures();
    // Under every view: once the start screen has gone, the page label, the toggles' labels and
    // the strip would stand on the black of an empty screen.
    {
        auto& backdrop = Image(FullScreen(canvas, "Backdrop"));
        backdrop.SetColor({1.0f, 0.93f, 0.85f, 1});
        backdrop.SetRaycastTarget(false);
    }
    // Creation order matters for what covers what: the backdrop is made before these views to lie
    // under them, the start view after them to lie on top.
    auto& stripView = BuildStrip(canvas, screen, pictures);
    auto& itemView = BuildList(canvas, screen, pictures);
    auto& controllerView = BuildController(canvas, screen);

    // Over the controls until the start button is used.
    auto& startObject = core::SceneAssembly::View(canvas, "StartView", "RecordStart");
    Image(FullScreen(startObject, "Background"), "record-background").SetRaycastTarget(false);
    Label(Rect(startObject, "Title", {screen.x / 2, screen.y * 0.7f}, {600, 80}), "record/title");
    auto& start = Button(startObject, "StartButton", "record/button/start", {screen.x / 2, screen.y * 0.4f});

    // Outside the views: it stays once the start screen has gone.
    auto& home = Button(canvas, "HomeButton", "record/button/home", {90, screen.y - 60}, {140, 72});
    // The start object must already carry a UIView, because the pointer is dereferenced directly.
    // The scene view itself sits on the canvas, as it also refers to the home button outside the
    // start screen.
    auto& sceneView =
        canvas.AddComponent<RecordSceneView>(*startObject.GetComponent<ui::UIView>(), start, home);

    context.RegisterView(sceneView);
    context.RegisterView(controllerView);
    context.RegisterView(stripView);
    context.RegisterView(itemView);
    // The installers are handed over as functions; nothing here calls them.
    context.AddInstaller(RecordInstaller::InstallBindings);
    context.AddInstaller(RecordSettingsInstaller::InstallBindings);
}

}  // namespace vexo::scene::record

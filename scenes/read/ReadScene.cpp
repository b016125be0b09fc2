/*
 * Builds the book-reading scene on one canvas: a backdrop, the title view, the narration choice,
 * the pages, the page controls and a home button. The page settings decide how many page objects
 * are made and which pages get a model. The page and control views start hidden, and their
 * presenters show them when a narration is chosen. At the end the views are registered and the
 * installers added, which bind the presenters to those views.
 */
#include "scenes/read/ReadScene.h"

#include <fmt/format.h>

#include "engine/AudioSource.h"
#include "l10n/LocalizationParamsManager.h"
#include "l10n/Localize.h"
#include "media/common/UiBuilder.h"
#include "scenes/book/PagePictures.h"
#include "scenes/read/installers/ReadInstaller.h"
#include "scenes/read/installers/ReadSettingsInstaller.h"
#include "scenes/read/view/ControllerView.h"
#include "scenes/read/view/PageView.h"
#include "scenes/read/view/ReadSceneView.h"
#include "scenes/read/view/StartView.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/PageModel.h"
#include "ui/CanvasGroup.h"
#include "ui/UIView.h"

namespace vexo::scene::read {
namespace {

using project::model::PageModel;

// The book as the page settings list it (the scene holds one page object per page).
std::vector<project::so::PageData> BookPages() {
    // Without a project container or page settings the list is empty, and the scene is built with
    // no page or model objects.
    auto project = core::ProjectContext::Current().container;
    auto settings = project ? project->TryResolve<PageModel::Settings>() : nullptr;
    return settings ? settings->pageDataList : std::vector<project::so::PageData>{};
}

// Page numbers are list positions plus one, and the object and sprite names are built from them:
// pages[0] becomes "Page 1" with the text sprite "text-page-1-en".
view::PageView& BuildPages(engine::SceneObject& canvas, glm::vec2 screen,
                           const std::vector<project::so::PageData>& pages) {
    using namespace common::UiBuilder;
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "PageView", "ReadPages");
    auto& object = uiView.GameObject();
    // A 4:3 page at 80% of the screen height: 1080 gives 864 high and 1152 wide.
    const glm::vec2 pageSize{screen.y * 0.8f * 4 / 3, screen.y * 0.8f};
    const glm::vec2 centre{screen.x / 2, screen.y * 0.52f};
    auto& container = Rect(object, "Pages", centre, pageSize);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        auto& page = Rect(container, fmt::format("Page {0}", n), {0, 0}, pageSize);
        auto& picture = Image(page);
        // A picture loaded for this page wins; otherwise the image falls back to the page's named
        // sprite.
        if (auto sprite = book::PagePictures::Load(n))
            picture.SetSprite(std::move(sprite));
        else
            picture.SetSpriteName(book::PagePictures::SpriteName(n));
        picture.SetRaycastTarget(false);
        // The strip covers 30% to 46% of the page height below the centre (0.38 plus or minus
        // 0.08), so 4% stays free at the lower edge. Both languages' texts use this same
        // rectangle.
        const glm::vec2 textSize{pageSize.x * 0.9f, pageSize.y * 0.16f};
        const glm::vec2 textAt{0, -pageSize.y * 0.38f};
        Image(Rect(page, view::PageView::ChineseName, textAt, textSize)).SetRaycastTarget(false);
        Image(Rect(page, view::PageView::EnglishName, textAt, textSize), fmt::format("text-page-{0}-en", n))
            .SetRaycastTarget(false);
    }
    auto& models = Rect(object, "Models", centre, pageSize);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The names keep the page number: with models on pages 2 and 5 the children are "Model-2"
        // and "Model-5", so a child's position does not tell its page.
        if (!pages[i].hasModel) continue;
        const int n = static_cast<int>(i) + 1;
        auto& model = Rect(models, fmt::format("Model-{0}", n), {pageSize.x * 0.3f, pageSize.y * 0.1f},
                           {pageSize.y * 0.3f, pageSize.y * 0.3f});
        Image(model, fmt::format("model-{0}", n)).SetRaycastTarget(false);
        model.SetActive(false);
    }
    // Added once both containers are filled, so that the pages exist when InitChildren runs.
    auto& pageView = object.AddComponent<view::PageView>(uiView, container, models);
    // As InitChildren leaves the pages: named, each with its fade and a narration that
    // neither starts by itself nor loops.
    pageView.InitChildren();
    return pageView;
}

// Starts as a hidden view, which ControllerPresenter shows when reading begins. The arrows sit 90
// units from the left and right edges, at the height of the pages' centre.
view::ControllerView& BuildController(engine::SceneObject& canvas, glm::vec2 screen) {
    using namespace common::UiBuilder;
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "ControllerView", "ReadController");
    auto& object = uiView.GameObject();
    // Mirrors the home button of BuildReadScene, with the same height and size at the opposite
    // edge, so that both can be on screen together.
    auto& close =
        Button(object, "CloseButton", "read/button/close", {screen.x - 90, screen.y - 60}, {140, 72});
    auto& previous =
        Button(object, "PreviousButton", "read/button/previous", {90, screen.y * 0.52f}, {140, 96});
    auto& next =
        Button(object, "NextButton", "read/button/next", {screen.x - 90, screen.y * 0.52f}, {140, 96});
    auto& labelObject = Rect(object, "PageLabel", {screen.x / 2, 36}, {300, 48});
    auto& label = Label(labelObject, "read/label/page");
    // Sits on the label's own object, as in the loading and locked scenes for their texts with
    // parameters.
    labelObject.AddComponent<l10n::LocalizationParamsManager>();
    return object.AddComponent<view::ControllerView>(uiView, close, previous, next, label);
}

}  // namespace

void BuildReadScene(engine::Scene& scene) {
    using namespace common::UiBuilder;
    auto& context = core::SceneAssembly::Context(scene);
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();
    const auto pages = BookPages();

    // Under every view: the reading screens hide the scene view and its background, and their
    // page label and buttons would stand on the black of an empty screen.
    {
        auto& backdrop = Image(FullScreen(canvas, "Backdrop"));
        backdrop.SetColor({0.85f, 0.92f, 1.0f, 1});
        backdrop.SetRaycastTarget(false);
    }
    auto& sceneViewObject = core::SceneAssembly::View(canvas, "ReadView", "Read");
    Image(FullScreen(sceneViewObject, "Background"), "read-background").SetRaycastTarget(false);
    Label(Rect(sceneViewObject, "Title", {screen.x / 2, screen.y * 0.82f}, {600, 80}), "read/title");

    auto& startObject = core::SceneAssembly::View(canvas, "StartView", "ReadStart");
    auto& chinese =
        Button(startObject, "ChineseButton", "read/button/chinese", {screen.x / 2, screen.y * 0.6f});
    auto& english =
        Button(startObject, "EnglishButton", "read/button/english", {screen.x / 2, screen.y * 0.45f});
    auto& custom = Button(startObject, "CustomButton", "read/button/custom", {screen.x / 2, screen.y * 0.3f});
    auto& startView = startObject.AddComponent<view::StartView>(*startObject.GetComponent<ui::UIView>(),
                                                                chinese, english, custom);

    auto& pageView = BuildPages(canvas, screen, pages);
    auto& controllerView = BuildController(canvas, screen);

    // Outside the views: usable whatever is shown or playing.
    auto& home = Button(canvas, "HomeButton", "read/button/home", {90, screen.y - 60}, {140, 72});
    auto& sceneView =
        sceneViewObject.AddComponent<ReadSceneView>(*sceneViewObject.GetComponent<ui::UIView>(), home);

    // ReadInstaller's factories resolve each of these four views by type.
    context.RegisterView(sceneView);
    context.RegisterView(startView);
    context.RegisterView(controllerView);
    context.RegisterView(pageView);
    // ReadModel's factory needs the settings that the second installer binds, so nothing may
    // resolve ReadModel until both have run.
    context.AddInstaller(ReadInstaller::InstallBindings);
    context.AddInstaller(ReadSettingsInstaller::InstallBindings);
}

}  // namespace vexo::scene::read

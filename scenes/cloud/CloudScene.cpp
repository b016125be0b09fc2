/*
 * Builds the cloud scene's object tree: a landing frame with a detail message, a hidden upload
 * form with one row per book page, and a hidden capture view that lays a camera's film over a
 * page's printed background. BuildCloudScene reads the page list first, because the rows, the
 * backgrounds and the page models all depend on it. The backgrounds then fix the film's size
 * before they are moved into the upload view. The views are registered with the scene's context
 * once everything is built.
 */
#include "scenes/cloud/CloudScene.h"

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ar/common/GestureBehaviour.h"
#include "ar/template/ModelTemplates.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "l10n/LocalizationParamsManager.h"
#include "media/common/UiBuilder.h"
#include "scenes/book/PagePictures.h"
#include "scenes/cloud/PageId.h"
#include "scenes/cloud/installers/CloudInstaller.h"
#include "scenes/cloud/installers/CloudSettingsInstaller.h"
#include "scenes/cloud/view/CaptureView.h"
#include "scenes/cloud/view/CloudSceneView.h"
#include "scenes/cloud/view/DetailView.h"
#include "scenes/cloud/view/PageItem.h"
#include "scenes/cloud/view/UploadView.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/PageModel.h"
#include "ui/InputField.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/UIView.h"

namespace vexo::scene::cloud {
namespace {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

// The form's rows and the list they scroll in.
constexpr glm::vec2 kRowSize{1140, 112};
// Rows repeat every 112 + 10 = 122 units, so the 540 high list shows a little over four at a time.
constexpr float kRowSpacing = 10;
constexpr glm::vec2 kThumbnailSize{128, 96};
constexpr glm::vec2 kListSize{1180, 540};
// The page picture in the capture view, and the picture's own size when the book has none.
constexpr glm::vec2 kCaptureSize{640, 480};
constexpr int kDefaultPictureWidth = 400;
constexpr int kDefaultPictureHeight = 300;
// Where the capture camera films the page models from.
constexpr glm::vec3 kCameraPosition{0, 0.24f, -0.62f};
// Seen from the camera position this point is about 0.64 units away and 15 degrees down, well
// within the 0.01 to 10 clip range set in BuildStage.
constexpr glm::vec3 kCameraTarget{0, 0.07f, 0};

// The book's pages, copied from the settings in the project container. Without a container or
// without these settings the list is empty, and the scene is built with no rows, backgrounds or
// models.
std::vector<project::so::PageData> BookPages() {
    auto project = core::ProjectContext::Current().container;
    auto settings = project ? project->TryResolve<project::model::PageModel::Settings>() : nullptr;
    return settings ? settings->pageDataList : std::vector<project::so::PageData>{};
}

// Page N's printed background, readable, so that the page picture can be made over it; null,
// with a warning, when its file is missing or does not decode.
std::shared_ptr<engine::Sprite> LoadBackground(int page) {
    const auto path = book::PagePictures::PathOf(page);
    const auto bytes = base::Files::ReadAllBytes(path);
    auto texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, false);
    if (!bytes || !texture->LoadImage(*bytes) || texture->Width() <= 0 || texture->Height() <= 0) {
        base::Log::Warning("CloudScene: no page background at " + path.string());
        return nullptr;
    }
    texture->SetName(book::PagePictures::SpriteName(page));
    auto sprite = engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    sprite->SetName(book::PagePictures::SpriteName(page));
    return sprite;
}

// A button whose children "On" and "Off" are its two looks.
ui::UIButton& StateButton(engine::SceneObject& parent, const std::string& name, const std::string& term,
                          glm::vec2 center, glm::vec2 size, const std::string& look) {
    using namespace common::UiBuilder;
    // The icons are placed from the button's centre. With a width of 220 their centre is at -110 +
    // 24 = -86, so they span -102 to -70, 8 units inside the left edge.
    auto& button = Button(parent, name, term, center, size);
    auto& on = Rect(button.GameObject(), view::PageItem::OnName, {-size.x / 2 + 24, 0}, {32, 32});
    // Neither icon takes raycasts, so a press on one is left to the button.
    Image(on, look + "-on").SetRaycastTarget(false);
    auto& off = Rect(button.GameObject(), view::PageItem::OffName, {-size.x / 2 + 24, 0}, {32, 32});
    Image(off, look + "-off").SetRaycastTarget(false);
    // Both icons share one place, so only one may be active at a time; the button starts with its
    // "Off" look.
    on.SetActive(false);
    return button;
}

void BuildRow(engine::SceneObject& content, int page, glm::vec2 center) {
    using namespace common::UiBuilder;
    auto& row = Rect(content, fmt::format("Row {0}", page), center, kRowSize);
    Image(row, "row-background");
    // Only the record button starts the page's recording.
    row.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
    // x runs from the row's centre, -570 to 570. The thumbnail's centre is -570 + 20 + 64 = -486,
    // so it spans -550 to -422; the label after it starts at -380.
    const glm::vec2 thumbnailAt{-kRowSize.x / 2 + 20 + kThumbnailSize.x / 2, 0};
    Image(Rect(row, view::PageItem::DefaultName, thumbnailAt, kThumbnailSize), "thumbnail-default")
        .SetRaycastTarget(false);
    Image(Rect(row, view::PageItem::ThumbnailName, thumbnailAt, kThumbnailSize), "thumbnail")
        .SetRaycastTarget(false);
    auto& label = Rect(row, view::PageItem::PageTextName, {-kRowSize.x / 2 + 300, 0}, {220, 48});
    Label(label, "cloud/upload/page").SetColor({0.1f, 0.1f, 0.1f, 1});
    label.AddComponent<l10n::LocalizationParamsManager>();
    // The two 220 wide buttons cover 70 to 290 and 320 to 540, which leaves 30 between them and 30
    // to the row's right edge.
    StateButton(row, "RecordButton", "cloud/upload/play", {kRowSize.x / 2 - 390, 0}, {220, 80}, "record");
    StateButton(row, "CaptureButton", "cloud/upload/capture", {kRowSize.x / 2 - 140, 0}, {220, 80},
                "capture");
}

// The hidden form with the book's name, the buttons and the scrolling page list. Entry i of
// `backgrounds` belongs to page i + 1 and may be null; the list is handed on to the UploadView.
view::UploadView& BuildUploadForm(engine::SceneObject& canvas, glm::vec2 screen, std::size_t pages,
                                  Sprites backgrounds) {
    using namespace common::UiBuilder;
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "UploadView", "CloudUpload");
    auto& object = uiView.GameObject();
    Image(FullScreen(object, "Background"), "cloud-background").SetRaycastTarget(false);
    auto& cancel = Button(object, "CancelButton", "cloud/button/cancel", {100, screen.y - 56}, {160, 72});
    auto& bookObject = Rect(object, "BookInput", {screen.x / 2 - 40, screen.y - 56}, {600, 64});
    Image(bookObject, "input");
    auto& book = bookObject.AddComponent<ui::InputField>();
    // Inside the field's outline.
    book.SetPlaceholder(Label(Rect(bookObject, "Placeholder", {0, 0}, {576, 60}), "cloud/upload/book-name"));
    book.SetTextComponent(Label(Rect(bookObject, "Text", {0, 0}, {576, 60}), ""));
    auto& upload =
        Button(object, "UploadButton", "cloud/button/upload", {screen.x - 120, screen.y - 56}, {200, 72});

    // The rows scroll up and down in the list; the list's image catches a drag between them.
    auto& list = Rect(object, "PageList", {screen.x / 2, kListSize.y / 2 + 24}, kListSize);
    Image(list, "list-background");
    auto& scroll = list.AddComponent<ui::ScrollRect>();
    scroll.SetHorizontal(false);
    auto& viewport = Rect(list, "Viewport", {0, 0}, kListSize);
    // Cuts the rows off at the viewport; without the mask, rows scrolled out of the list would
    // show over the rest of the form.
    viewport.AddComponent<ui::RectMask2D>();
    const float step = kRowSize.y + kRowSpacing;
    // Each row brings one gap with it and the extra spacing closes the other end: 8 pages give 10
    // + 8 * 122 = 986.
    const glm::vec2 contentSize{kListSize.x, kRowSpacing + step * static_cast<float>(pages)};
    // Its top on the viewport's top: the list starts at page 1.
    auto& content = Rect(viewport, "Content", {0, (kListSize.y - contentSize.y) / 2}, contentSize);
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    for (std::size_t i = 0; i < pages; ++i) {
        // y grows upwards from the content's centre. With 8 pages, row 1 is at 493 - 10 - 56 = 427
        // and row 8 at 427 - 7 * 122 = -427, its lower edge 10 above the content's end.
        const float y = contentSize.y / 2 - kRowSpacing - kRowSize.y / 2 - step * static_cast<float>(i);
        BuildRow(content, static_cast<int>(i) + 1, {0, y});
    }
    return object.AddComponent<view::UploadView>(uiView, upload, cancel, book, content,
                                                 std::move(backgrounds));
}

// The page models with the camera that films them, away from the canvas: one copy of each
// page's model, named after its page ("page-N") and hidden until its page is captured. The
// models stand still for the camera: their gestures are off.
engine::SceneObject& BuildStage(engine::Scene& scene, const std::vector<project::so::PageData>& pages,
                                const std::shared_ptr<engine::RenderTexture>& film) {
    auto& stage = scene.CreateRoot("CaptureStage");
    auto& cameraObject = stage.CreateChild("CaptureCamera");
    cameraObject.GetTransform().SetPosition(kCameraPosition);
    cameraObject.GetTransform().LookAt(kCameraTarget);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(30);
    camera.SetNearClipPlane(0.01f);
    camera.SetFarClipPlane(10);
    // A transparent clear: only the models cover the page's background.
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0, 0, 0, 0});
    // The camera draws into the film, the same texture that the capture view's RawImage shows.
    camera.SetTargetTexture(film);
    auto& models = stage.CreateChild("Models");
    // Made while their container is inactive, so that no copy starts before its page is shown.
    models.SetActive(false);
    auto& templates = ar::templates::ModelTemplates::Current();
    for (const auto& page : pages) {
        // A page marked as having no model is an ordinary case and is skipped without a log line;
        // a bad id or a missing target below is logged.
        if (!page.hasModel) continue;
        // Models are named by the number in the page's id, while rows and backgrounds are numbered
        // by their place in the list. The two agree when the ids run 1, 2, 3 in list order.
        const auto number = PageNumberOf(page.id);
        if (!number) {
            base::Log::Error("CloudScene: \"" + page.id + "\" is not a page number");
            continue;
        }
        const std::string id = book::PagePictures::SpriteName(*number);
        if (!templates.HasTarget(id)) {
            base::Log::Warning("CloudScene: page " + page.id + " has no model");
            continue;
        }
        const auto data = templates.ModelDataFor(id);
        if (!data.modelPrefab.IsValid()) continue;
        auto& model = data.modelPrefab.Instantiate(&models);
        model.SetName(id);
        // The true argument takes in inactive objects as well; everything under the container is
        // inactive at this point.
        for (auto* gestures : model.GetComponentsInChildren<common::GestureBehaviour>(true))
            gestures->SetEnabled(false);
        // Each copy is switched off before the container is switched on below; in the other order
        // the models would all become active at once.
        model.SetActive(false);
    }
    models.SetActive(true);
    return models;
}

view::CaptureView& BuildCapture(engine::Scene& scene, engine::SceneObject& canvas, glm::vec2 screen,
                                const std::vector<project::so::PageData>& pages, glm::ivec2 pictureSize) {
    using namespace common::UiBuilder;
    auto& uiView = core::SceneAssembly::HiddenView(canvas, "CaptureView", "CloudCapture");
    auto& object = uiView.GameObject();
    Image(FullScreen(object, "Backdrop"), "cloud-background").SetRaycastTarget(false);
    const glm::vec2 pictureAt{screen.x / 2, screen.y / 2 + 40};
    auto& background = Image(Rect(object, "BackgroundImage", pictureAt, kCaptureSize));
    background.SetRaycastTarget(false);
    auto film = engine::RenderTexture::Create(pictureSize.x, pictureSize.y, 24);
    film->SetName("CaptureFilm");
    // The film takes exactly the background's rect, and where its clear colour is left the
    // background shows through.
    auto& raw = Rect(object, "RawImage", pictureAt, kCaptureSize).AddComponent<ui::RawImage>(film);
    raw.SetRaycastTarget(false);
    auto& cancel = Button(object, "CancelButton", "cloud/button/cancel", {screen.x / 2 - 200, 56}, {200, 80});
    auto& submit = Button(object, "SubmitButton", "cloud/button/submit", {screen.x / 2 + 200, 56}, {200, 80});
    auto& models = BuildStage(scene, pages, film);
    return object.AddComponent<view::CaptureView>(uiView, submit, cancel, background, raw, models);
}

}  // namespace

void BuildCloudScene(engine::Scene& scene) {
    using namespace common::UiBuilder;
    auto& context = core::SceneAssembly::Context(scene);
    auto& canvas = core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = ScreenSize();
    const auto pages = BookPages();

    Sprites backgrounds;
    // A background that fails to load stays in the list as null; dropping it would shift the later
    // pictures to the wrong page numbers.
    for (std::size_t i = 0; i < pages.size(); ++i)
        backgrounds.push_back(LoadBackground(static_cast<int>(i) + 1));
    // This size stays only when no background could be loaded; otherwise the first loaded one sets
    // the film's size for all pages, so the pictures are expected to share one size.
    glm::ivec2 pictureSize{kDefaultPictureWidth, kDefaultPictureHeight};
    for (const auto& sprite : backgrounds)
        if (sprite) {
            // The film is of the backgrounds' size, so that the two lay over each other pixel by pixel.
            pictureSize = {sprite->Texture()->Width(), sprite->Texture()->Height()};
            break;
        }

    // The frame: the scene's title and the home button, shown with the landing view.
    auto& sceneObject = core::SceneAssembly::View(canvas, "CloudView", "Cloud");
    Image(FullScreen(sceneObject, "Background"), "cloud-background").SetRaycastTarget(false);
    Label(Rect(sceneObject, "Title", {screen.x / 2, screen.y * 0.82f}, {600, 80}), "cloud/title");
    auto& home = Button(sceneObject, "HomeButton", "cloud/button/home", {90, screen.y - 60}, {140, 72});
    auto& sceneView = sceneObject.AddComponent<CloudSceneView>(*sceneObject.GetComponent<ui::UIView>(), home);

    auto& detailObject = core::SceneAssembly::View(canvas, "DetailView", "CloudDetail");
    Label(Rect(detailObject, "Message", {screen.x / 2, screen.y * 0.58f}, {900, 120}),
          "cloud/detail/message");
    auto& edit = Button(detailObject, "EditButton", "cloud/button/edit", {screen.x / 2, screen.y * 0.35f});
    auto& detailView =
        detailObject.AddComponent<view::DetailView>(*detailObject.GetComponent<ui::UIView>(), edit);

    // The backgrounds are moved away here, so the film's size has to be worked out before this
    // call.
    auto& uploadView = BuildUploadForm(canvas, screen, pages.size(), std::move(backgrounds));
    auto& captureView = BuildCapture(scene, canvas, screen, pages, pictureSize);

    context.RegisterView(sceneView);
    context.RegisterView(detailView);
    context.RegisterView(uploadView);
    context.RegisterView(captureView);
    // The installers are handed over as functions and are not called here.
    context.AddInstaller(CloudInstaller::InstallBindings);
    context.AddInstaller(CloudSettingsInstaller::InstallBindings);
}

}  // namespace vexo::scene::cloud

/*
 * Sets up a small scene with the picture and card views over a blue and red backdrop, and a
 * fixture that drives it. PicturesScene starts the app, registers BuildPicturesScene under kScene,
 * passes through home and opens the scene, whose context gets the views and InstallPictures. The
 * presenters bound there share one GreetingCardModel. Once the scene is open, Signals subscribes
 * to its bus and notes what is fired. Tests act through taps and waits and read the outcome from
 * the views, the model and that record.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/HostOptions.h"
#include "app/scenes/SceneTestSupport.h"
#include "di/Container.h"
#include "di/SignalBus.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "l10n/Localize.h"
#include "media/common/UiBuilder.h"
#include "rx/Disposable.h"
#include "scenes/show/assembly/CardAssembly.h"
#include "scenes/show/assembly/PictureAssembly.h"
#include "scenes/show/installers/ShowInstaller.h"
#include "scenes/show/model/GreetingCardModel.h"
#include "scenes/show/presenter/CardPreviewPresenter.h"
#include "scenes/show/presenter/GreetingCardPresenter.h"
#include "scenes/show/presenter/PicturePreviewPresenter.h"
#include "scenes/show/presenter/TakePicturePresenter.h"
#include "scenes/show/signal/ShowSignals.h"
#include "shell/core/SceneAssembly.h"
#include "shell/core/SceneContext.h"
#include "support/AppHarness.h"
#include "ui/UIView.h"

// A small scene holding the picture and card views with their presenters, on the whole app
// (popups, sounds, the gallery and the card server as the app has them).
namespace pictures_test {

using namespace vexo::scene::show;
using scene_test::Find;
using scene_test::Get;
using testing_support::AppHarness;

// Object paths begin with the scene's name, so a change here has to be made in the four paths
// below too.
inline constexpr const char* kScene = "PicturesTest";
inline constexpr const char* kTake = "PicturesTest/Canvas/TakePictureView";
inline constexpr const char* kPreview = "PicturesTest/Canvas/PicturePreviewView";
inline constexpr const char* kCard = "PicturesTest/Canvas/GreetingCardView";
inline constexpr const char* kCardPreview = "PicturesTest/Canvas/CardPreviewView";

// The show scene's signals in their order, with only the picture and card presenters bound.
inline void InstallPictures(di::Container& container) {
    using namespace vexo::scene::show;
    ShowInstaller::DeclareSignals(*container.Resolve<di::SignalBus>());

    using model::GreetingCardModel;
    // The presenters' factories ask for the model that is bound last, which works because they run
    // after the bindings are made. Binding order still matters: presenters initialise in it, and
    // that decides which of them hears a shared signal first.
    container
        .BindSingle<presenter::TakePicturePresenter>([](di::Container& c) {
            return std::make_shared<presenter::TakePicturePresenter>(c.Resolve<di::SignalBus>(),
                                                                     c.Resolve<view::TakePictureView>(),
                                                                     c.Resolve<GreetingCardModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<presenter::GreetingCardPresenter>([](di::Container& c) {
            return std::make_shared<presenter::GreetingCardPresenter>(c.Resolve<di::SignalBus>(),
                                                                      c.Resolve<view::GreetingCardView>(),
                                                                      c.Resolve<GreetingCardModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<presenter::CardPreviewPresenter>([](di::Container& c) {
            return std::make_shared<presenter::CardPreviewPresenter>(c.Resolve<di::SignalBus>(),
                                                                     c.Resolve<view::CardPreviewView>(),
                                                                     c.Resolve<GreetingCardModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<presenter::PicturePreviewPresenter>([](di::Container& c) {
            return std::make_shared<presenter::PicturePreviewPresenter>(c.Resolve<di::SignalBus>(),
                                                                        c.Resolve<view::PicturePreviewView>(),
                                                                        c.Resolve<GreetingCardModel>());
        })
        .WithInterfaces<di::IInitializable, di::IDisposable>();
    container
        .BindSingle<GreetingCardModel>([](di::Container&) { return std::make_shared<GreetingCardModel>(); })
        .WithInterfaces<di::IDisposable>();
}

inline void BuildPicturesScene(engine::Scene& scene) {
    auto& context = vexo::core::SceneAssembly::Context(scene);
    auto& canvas = vexo::core::SceneAssembly::MainCanvas(scene);
    const glm::vec2 screen = vexo::common::UiBuilder::ScreenSize();
    // Something to photograph: a red square on the left half of a blue screen.
    auto& backdrop = vexo::common::UiBuilder::FullScreen(canvas, "Backdrop");
    vexo::common::UiBuilder::Image(backdrop).SetColor({0, 0, 1, 1});
    // The side is a quarter of the screen height. On a 720x1280 screen the square spans x 20 to
    // 340, just short of the middle column 360, which the crop test expects to be blue.
    vexo::common::UiBuilder::Image(vexo::common::UiBuilder::Rect(canvas, "Square",
                                                                 {screen.x * 0.25f, screen.y / 2},
                                                                 {screen.y / 4, screen.y / 4}))
        .SetColor({1, 0, 0, 1});
    auto& take = BuildTakePicture(canvas, screen);
    auto& card = BuildGreetingCard(canvas, screen);
    auto& cardPreview = BuildCardPreview(canvas, screen);
    auto& preview = BuildPicturePreview(canvas, screen);
    // The factories in InstallPictures resolve these views, so each presenter bound there needs
    // its view registered here.
    context.RegisterView(take);
    context.RegisterView(card);
    context.RegisterView(cardPreview);
    context.RegisterView(preview);
    context.AddInstaller(InstallPictures);
}

// Every picture or card signal fired, by name, in order.
struct Signals {
    // Grows until a test clears it. OpenTakePictureSignal is not recorded, so after TakePicture on
    // a new scene the list holds OpenPicturePreview alone.
    std::vector<std::string> fired;
    // Not owned; it serves only for comparing addresses with the presenter that asked.
    const vexo::core::PresenterBase* cancelledFor = nullptr;
    // A strong reference to the last previewed picture, which keeps the object from expiring until
    // it is reset or replaced.
    std::shared_ptr<engine::Texture2D> picture;
    // Declared last so that it is destroyed first: the subscribed callbacks write to the members
    // above.
    rx::CompositeDisposable subs;

    // The callback keeps the bare name pointer, so the text must outlive the subscription, as the
    // string literals below do. It captures this as well, so a Signals object must stay where it
    // was built.
    template <typename S>
    void Watch(di::SignalBus& bus, const char* name) {
        subs.Add(bus.GetStream<S>().Subscribe([this, name](const S&) { fired.emplace_back(name); }));
    }
    explicit Signals(di::SignalBus& bus) {
        Watch<signal::CloseTakePictureSignal>(bus, "CloseTakePicture");
        Watch<signal::OpenGreetingCardSignal>(bus, "OpenGreetingCard");
        Watch<signal::CloseGreetingCardSignal>(bus, "CloseGreetingCard");
        Watch<signal::ClearEscapeContainerSignal>(bus, "ClearEscapeContainer");
        Watch<signal::SavePictureSignal>(bus, "SavePicture");
        Watch<signal::ShowCardPreviewSignal>(bus, "ShowCardPreview");
        Watch<signal::ShowRecordFirstPopupSignal>(bus, "ShowRecordFirstPopup");
        // Cancel and open-preview are subscribed by hand because part of the signal is kept
        // besides its name.
        subs.Add(bus.GetStream<signal::CancelPictureSignal>().Subscribe(
            [this](const signal::CancelPictureSignal& s) {
                fired.emplace_back("CancelPicture");
                cancelledFor = s.Presenter;
            }));
        subs.Add(bus.GetStream<signal::OpenPicturePreviewSignal>().Subscribe(
            [this](const signal::OpenPicturePreviewSignal& s) {
                fired.emplace_back("OpenPicturePreview");
                picture = s.Picture;
            }));
    }
};

inline app::HostOptions Options(int width = 1280, int height = 720, bool stub = false) {
    auto o = AppHarness::Defaults();
    o.screenWidth = width;
    o.screenHeight = height;
    o.stub = stub;
    return o;
}

// The app in the pictures scene.
struct PicturesScene {
    AppHarness app;
    // Declared after app, so it is destroyed while the app still exists. It stays null until the
    // scene is open, because the bus comes from the scene's container.
    std::unique_ptr<Signals> signals;

    explicit PicturesScene(app::HostOptions options = Options()) : app(std::move(options)) {
        app.Engine().Scenes().Register(kScene, BuildPicturesScene);
        scene_test::ReachHome(app);
        scene_test::Open(app, kScene);
        signals = std::make_unique<Signals>(*Bus());
    }

    template <typename T>
    std::shared_ptr<T> In() {
        return scene_test::InScene<T>(app, kScene);
    }
    std::shared_ptr<di::SignalBus> Bus() { return In<di::SignalBus>(); }
    // The shared_ptr from In is gone on return, so the reference is good only while the scene's
    // container keeps its single model.
    model::GreetingCardModel& Card() { return *In<model::GreetingCardModel>(); }
    template <typename S>
    void Fire(const S& s = {}) {
        Bus()->Fire(s);
    }

    void Tap(const std::string& path) { app.Run("tap \"" + path + "\""); }
    // std::to_string writes six decimals, so Wait(1.2) runs "wait 1.200000".
    void Wait(double seconds) { app.Run("wait " + std::to_string(seconds)); }
    ui::UIView& View(const std::string& path) { return Get<ui::UIView>(app, path); }
    // Visible and Hidden put separate questions to the view; neither is computed as the opposite
    // of the other, so a test should ask for the state it means.
    bool Visible(const std::string& path) { return View(path).IsVisible(); }
    bool Hidden(const std::string& path) { return View(path).IsHidden(); }
    // The term of the first label of the live popup `name`.
    std::string PopupTerm(const std::string& name, const std::string& label = "Message") {
        return Get<l10n::Localize>(app, "Popups/" + name + "/" + label).Term();
    }

    // The camera button's road: the take-picture step, its yes, and the preview showing.
    void TakePicture() {
        // Each wait lets a view come up before it is tapped or checked. The call takes about a
        // second of app time, which a test with its own timing has to count in.
        Fire(signal::OpenTakePictureSignal{});
        Wait(0.5);
        Tap(std::string(kTake) + "/YesButton");
        Wait(0.5);
    }
    // A picture of the screen as the card's, and the card open.
    void OpenCard() {
        TakePicture();
        // This answer also leads to the 1024x768 card picture; the wait covers that and the
        // opening of the card view.
        Tap(std::string(kPreview) + "/CardButton");
        Wait(1);
    }
};

}  // namespace pictures_test

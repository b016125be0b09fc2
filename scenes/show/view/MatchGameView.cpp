/*
 * Runs a picture-matching round: the player taps pictures, each judged by its answer letter, until
 * the results report as many done as there are 'o' answers. Awake builds the items and results
 * from numbered scene objects and ties the round to the view: showing resets it, the end of
 * showing starts the music and hiding stops it. A tap passes from an item to OnSelect, which locks
 * the game with `_resultFlag` and plays the judging animation, and then to FinishChoice, which
 * unlocks it or ends the round. ResetGame kills the tweens still running, so it can interrupt any
 * of this.
 */
#include "scenes/show/view/MatchGameView.h"

#include <charconv>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "rx-engine/AddTo.h"
#include "shell/core/SoundNames.h"
#include "tween/Tweening.h"
#include "ui/SoundManager.h"

namespace vexo::scene::show::view {
namespace {

constexpr double kPopSeconds = 0.4;
constexpr double kGrowSeconds = 0.8;
// Each picture draws its own delay between these two, so they appear out of step with one another.
constexpr float kGrowDelayMin = 0.8f;
constexpr float kGrowDelayMax = 1.2f;
constexpr double kFeedbackHoldSeconds = 1;
constexpr double kRightHoldSeconds = 2;
// Equal to the feedback hold, so a wrong picture's mark and its result fade out together, 0.4 + 1
// + 0.4 = 1.8 s after the tap.
constexpr double kWrongHoldSeconds = 1;
constexpr double kStarScaleSeconds = 0.6;
constexpr double kStarTurnSeconds = 1;

base::Random& Random() {
    return engine::Engine::Current().Random();
}

// The image's alpha to `end`; the tween belongs to the image's object.
tween::Tween Fade(ui::Image& image, float end, double seconds) {
    // The getter and setter hold a reference that can turn empty, so a step taken after the image
    // is gone reads 0 and writes nothing.
    engine::Ref<ui::Image> ref(image);
    return tween::To<float>(
               [ref] {
                   auto* i = ref.Get();
                   return i ? i->Color().a : 0.0f;
               },
               [ref](float a) {
                   if (auto* i = ref.Get()) {
                       auto c = i->Color();
                       c.a = a;
                       i->SetColor(c);
                   }
               },
               end, seconds)
        .SetTarget(image.GameObject());
}

void SetAlpha(ui::Image& image, float a) {
    auto c = image.Color();
    c.a = a;
    image.SetColor(c);
}

void SetScale(engine::SceneObject& object, float s) {
    object.GetTransform().SetLocalScale(glm::vec3(s));
}

}  // namespace

// Item ------------------------------------------------------------------------------------------

MatchGameView::Item::Item(engine::SceneObject& entity, char answer, int id) : _answer(answer), _id(id) {
    if (auto* button = entity.FindChild(ButtonName)) _button = button->GetComponent<ui::UIButton>();
    if (auto* feedback = entity.FindChild(FeedbackName)) _image = feedback->GetComponent<ui::Image>();
    if (auto* button = _button.Get())
        _press =
            rx::AddTo(button->OnButtonClick().Subscribe([this](rx::Unit) { _selected.OnNext(_id); }), entity);
    else
        base::Log::Error(
            fmt::format("MatchGameView: the picture \"{0}\" has no {1}", entity.Name(), ButtonName));
}

MatchGameView::Item::~Item() {
    // The press handler captures this item, while its subscription is tied to the scene object,
    // which can live longer; it must end here.
    _press.Dispose();
}

// Result ----------------------------------------------------------------------------------------

MatchGameView::Result::Result(engine::SceneObject& entity, char answer)
    : _answer(answer), _image(entity.GetComponent<ui::Image>()) {
    for (auto* star : entity.Children()) _stars.emplace_back(star);
}

// Character -------------------------------------------------------------------------------------

void MatchGameView::Character::Set(std::size_t sprite) {
    // `sprite` is a position in the sprite list and is used unchecked, so callers have to keep it
    // in range.
    if (auto* image = _image.Get()) image->SetSpriteName(_sprites[sprite]);
}

// The game --------------------------------------------------------------------------------------

MatchGameView::MatchGameView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& closeButton_,
                             ui::UIButton& againButton_, engine::SceneObject& itemContainer_,
                             engine::SceneObject& pomkinContainer_, std::array<std::string, 3> pomkinSprites_)
    : Component(owner),
      uiView(uiView_),
      closeButton(closeButton_),
      againButton(againButton_),
      itemContainer(itemContainer_),
      pomkinContainer(pomkinContainer_),
      pomkinSprites(std::move(pomkinSprites_)) {}

// Reads the number after the first '#', up to a second '#' or the end of the name: "a#12#b" gives
// 12 and "a#3" gives 3. The whole stretch has to be a number, so "a#", "a#2x" and a name without
// '#' give nothing. A minus sign is accepted here, and Numbered turns negative values away.
std::optional<int> MatchGameView::NumberOf(const std::string& name) {
    const auto hash = name.find('#');
    if (hash == std::string::npos) return std::nullopt;
    const auto end = name.find('#', hash + 1);
    const std::string digits =
        name.substr(hash + 1, end == std::string::npos ? std::string::npos : end - hash - 1);
    int number = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::vector<std::pair<engine::SceneObject*, int>> MatchGameView::Numbered(
    engine::SceneObject* container) const {
    std::vector<std::pair<engine::SceneObject*, int>> out;
    if (!container) return out;
    for (auto* child : container->Children()) {
        const auto number = NumberOf(child->Name());
        // The number becomes an index into `_answers`, so anything outside it is logged and the
        // child is left out of the game.
        if (!number || *number < 0 || static_cast<std::size_t>(*number) >= _answers.size()) {
            base::Log::Error(
                fmt::format("MatchGameView: \"{0}\" under \"{1}\" carries no number from 0 to {2}",
                            child->Name(), container->Name(), _answers.size() - 1));
            continue;
        }
        out.emplace_back(child, *number);
    }
    return out;
}

void MatchGameView::Awake() {
    for (auto [child, number] : Numbered(itemContainer.Get())) {
        // Items live behind pointers because their press handlers capture their address, which
        // must not move when the vector grows.
        auto item = std::make_unique<Item>(*child, _answers[static_cast<std::size_t>(number)], number);
        rx::AddTo(item->OnSelected().Subscribe([this](int n) { OnSelect(n); }), *this);
        _items.push_back(std::move(item));
    }
    for (auto [child, number] : Numbered(pomkinContainer.Get()))
        _results.push_back(std::make_unique<Result>(*child, _answers[static_cast<std::size_t>(number)]));
    auto* hero = pomkinContainer.Get();
    // The character is drawn by the image on the result container itself, not by one of its
    // children; without a container it gets no image.
    _character = std::make_unique<Character>(pomkinSprites, hero ? hero->GetComponent<ui::Image>() : nullptr);
    if (auto* view = uiView.Get()) {
        rx::AddTo(view->OnShowStart().Subscribe([this](rx::Unit) { ResetGame(); }), *this);
        rx::AddTo(view->OnShowFinished().Subscribe([this](rx::Unit) { StartMusic(); }), *this);
        rx::AddTo(view->OnHideStart().Subscribe([this](rx::Unit) { StopMusic(); }), *this);
    }
    if (auto* again = againButton.Get()) {
        rx::AddTo(again->OnButtonClick().Subscribe([this](rx::Unit) { ResetGame(); }), *this);
        // Scaled to nothing rather than deactivated; FinishChoice grows it when a round is won.
        SetScale(again->GameObject(), 0);
    }
}

void MatchGameView::OnDestroy() {
    _items.clear();
    _results.clear();
    _character.reset();
}

void MatchGameView::StartMusic() {
    base::Log::Info("StartGame");
    _bgmController = ui::SoundManager::Instance().Play(core::SoundData::Music, core::Music::MatchGameMusic);
}

void MatchGameView::StopMusic() {
    base::Log::Info("StopGame");
    // The controller is empty if the view hides before its show has finished, since the music
    // starts only then.
    if (_bgmController && _bgmController->IsPlaying()) _bgmController->Stop();
}

void MatchGameView::ResetGame() {
    base::Log::Info("ResetGame");
    for (const auto& item : _items) {
        if (auto* button = item->Button()) {
            auto& object = button->GameObject();
            tween::KillTweensOf(object);
            // The button stays dead while it grows and wakes when the tween completes: after a
            // delay of 0.8 to 1.2 s and 0.8 s of growth, so 1.6 to 2 s after the reset.
            button->SetInteractable(false);
            SetScale(object, 0);
            engine::Ref<ui::UIButton> ref(button);
            tween::LocalScale(object, 1.0f, kGrowSeconds)
                .SetEase(tween::Ease::OutBack)
                .SetDelay(Random().Range(kGrowDelayMin, kGrowDelayMax))
                .OnComplete([ref] {
                    if (auto* b = ref.Get()) b->SetInteractable(true);
                });
        }
        if (auto* feedback = item->Feedback()) {
            // A mark still showing from the last game would come back in the new one.
            tween::KillTweensOf(feedback->GameObject());
            SetScale(feedback->GameObject(), 0);
        }
    }
    for (const auto& result : _results) {
        result->SetShown(false);
        for (const auto& ref : result->Stars())
            if (auto* star = ref.Get()) {
                tween::KillTweensOf(*star);
                SetScale(*star, 0);
            }
        if (auto* image = result->Image()) {
            // A choice still being judged must not finish into the new game.
            tween::KillTweensOf(image->GameObject());
            SetAlpha(*image, 0);
        }
    }
    if (_character) _character->ToNormal();
    // The sequence killed above would have released this lock through FinishChoice, and a won
    // round leaves it set, so it has to be cleared here.
    _resultFlag = false;
    if (auto* again = againButton.Get()) {
        tween::KillTweensOf(again->GameObject());
        tween::LocalScale(again->GameObject(), 0.0f, kPopSeconds);
    }
}

// `loops` goes straight to the tweens: a positive count ends by itself, -1 runs until the star's
// tweens are killed, as ResetGame does.
void MatchGameView::StartStars(Result& result, int loops) {
    for (const auto& ref : result.Stars()) {
        auto* star = ref.Get();
        if (!star) continue;
        tween::KillTweensOf(*star);
        tween::LocalScale(*star, Random().Range(0.8f, 1.2f), kStarScaleSeconds)
            .SetEase(tween::Ease::InOutSine)
            .SetDelay(Random().Range(0.0f, 1.0f))
            .SetLoops(loops, tween::LoopType::Yoyo);
        // Size and turn each draw their own target and delay, so neither the stars nor the two
        // motions of one star keep time together.
        const float degrees = static_cast<float>(Random().Range(-180, 181));
        tween::LocalRotate(*star, glm::vec3(0, 0, degrees), kStarTurnSeconds)
            .SetEase(tween::Ease::InOutSine)
            .SetDelay(Random().Range(0.0f, 1.0f))
            .SetLoops(loops, tween::LoopType::Yoyo);
    }
}

void MatchGameView::OnSelect(int number) {
    // Taps are dropped from the moment a choice is accepted until it has been judged, and after a
    // win until the next reset.
    if (_resultFlag) return;
    const auto n = static_cast<std::size_t>(number);
    // Checked before the lock is taken; returning with it set would leave the game deaf to taps.
    if (n >= _items.size() || n >= _results.size()) {
        base::Log::Error(fmt::format("MatchGameView: no picture or result {0}", number));
        return;
    }
    _resultFlag = true;
    const char answer = _answers[n];
    // 'o' marks a picture that belongs to the solution; any other letter is treated as wrong here.
    const bool right = answer == 'o';
    if (_character) right ? _character->ToRight() : _character->ToWrong();
    ui::SoundManager::Instance().Play(core::SoundData::Effect,
                                      right ? core::Effect::FeedbackRight : core::Effect::FeedbackWrong);

    Item& item = *_items[n];
    if (auto* button = item.Button()) {
        // A right picture shrinks away and stays disabled for the round; a wrong one is enabled
        // again in FinishChoice.
        button->SetInteractable(false);
        if (right) tween::LocalScale(button->GameObject(), 0.0f, kPopSeconds).SetEase(tween::Ease::InBack);
    }
    if (!right)
        if (auto* feedback = item.Feedback()) {
            auto& mark = feedback->GameObject();
            tween::KillTweensOf(mark);
            tween::Sequence::Create()
                .Append(tween::LocalScale(mark, 1.0f, kPopSeconds).SetEase(tween::Ease::OutBack))
                .AppendInterval(kFeedbackHoldSeconds)
                .Append(tween::LocalScale(mark, 0.0f, kPopSeconds).SetEase(tween::Ease::InBack))
                .SetTarget(mark);
        }

    Result& result = *_results[n];
    StartStars(result, StarLoops);
    // The result counts as not shown while it is being judged; it is set again just before
    // FinishChoice counts the finished ones.
    result.SetShown(false);
    if (auto* image = result.Image()) {
        auto& object = image->GameObject();
        tween::KillTweensOf(object);
        // The result fades in, holds and then fades out if wrong. If right, the last fade runs
        // from 1 to 1, which changes nothing but still takes its time: 0.4 + 2 + 0.4 = 2.8 s
        // before the choice is finished.
        tween::Sequence::Create()
            .Append(Fade(*image, 1, kPopSeconds))
            .AppendInterval(right ? kRightHoldSeconds : kWrongHoldSeconds)
            .Append(Fade(*image, right ? 1.0f : 0.0f, kPopSeconds))
            .AppendCallback([this, number, answer] {
                // The result is looked up again by number, as OnDestroy empties the list.
                if (static_cast<std::size_t>(number) < _results.size())
                    _results[static_cast<std::size_t>(number)]->SetShown(true);
                FinishChoice(number, answer);
            })
            .SetTarget(object);
    } else {
        // With no image there is nothing to wait for, so the choice is finished at once.
        result.SetShown(true);
        FinishChoice(number, answer);
    }
}

void MatchGameView::FinishChoice(int number, char answer) {
    const auto n = static_cast<std::size_t>(number);
    if (answer == 'x' && n < _items.size())
        if (auto* button = _items[n]->Button()) button->SetInteractable(true);
    // The face goes back to normal after either answer; a won round changes it again below.
    if (_character) _character->ToNormal();
    int done = 0;
    for (const auto& result : _results) done += result->Done() ? 1 : 0;
    int matches = 0;
    // The target comes from the answers themselves: for 'o', 'x', 'o' it is 2, so one finished
    // result reopens the game and the second wins it.
    for (const char a : _answers) matches += a == 'o' ? 1 : 0;
    if (done != matches) {
        // Only an unfinished round is unlocked. After the last match the lock stays on, so
        // pictures left over cannot be chosen during the celebration.
        _resultFlag = false;
        return;
    }
    if (_character) _character->ToRight();
    for (const auto& result : _results) {
        if (result->Answer() == 'x') continue;
        if (auto* image = result->Image()) {
            tween::KillTweensOf(image->GameObject());
            Fade(*image, 1, kPopSeconds);
        }
        // These stars never stop by themselves; the next ResetGame kills them and scales them to
        // 0.
        StartStars(*result, -1);
    }
    if (auto* again = againButton.Get()) {
        // The shrink begun by the last reset may still be running and would work against this
        // growth.
        tween::KillTweensOf(again->GameObject());
        tween::LocalScale(again->GameObject(), 1.0f, kPopSeconds).SetEase(tween::Ease::OutBack);
    }
}

}  // namespace vexo::scene::show::view

/*
 * Plays a game of finding pairs among face-down cards. Init builds the cards from the children of
 * the chosen question and prepares the click stream, and ResetGame deals the pictures. StartGame
 * subscribes to the stream, previews all cards and then unlocks them. From there each two clicked
 * cards go to CheckPair, which judges them and either unlocks the rest or sends the completion
 * event. Timers and the click subscription share _disposables, so clearing it halts the game at
 * any stage.
 */
#include "scenes/game/view/component/miniGame/MemoryGame.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "rx-engine/Timers.h"
#include "scenes/game/model/RandomOrder.h"
#include "tween/Tweening.h"
#include "ui/GameEventMessage.h"
#include "ui/SoundManager.h"

namespace vexo::scene::game::view::component::miniGame {
namespace {

// Gives null when the child or its Image is missing; the card's methods test for that and skip the
// face.
ui::Image* FaceImage(engine::SceneObject& entity, const char* name) {
    auto* face = entity.FindChild(name);
    return face ? face->GetComponent<ui::Image>() : nullptr;
}

void SetScale(ui::Image* image, glm::vec3 scale) {
    if (image) image->GetTransform().SetLocalScale(scale);
}

}  // namespace

// Card ------------------------------------------------------------------------------------------

MemoryGame::Card::Card(MemoryGame& game, engine::SceneObject& entity)
    : _game(game),
      _entity(entity),
      _button(entity.GetComponent<ui::UIButton>()),
      _backImage(FaceImage(entity, "Back")),
      _frontImage(FaceImage(entity, "Front")) {
    // The click carries the card itself, so the merged stream of all cards still tells which one
    // was hit.
    if (auto* button = _button.Get())
        _click = rx::AddTo(button->OnButtonClick().Subscribe([this](rx::Unit) { _cardClicked.OnNext(this); }),
                           entity);
}

MemoryGame::Card::~Card() {
    // Init rebuilds the cards on the same scene objects, so a button can outlive its card. Without
    // this its next click would reach a deleted card.
    _click.Dispose();
}

bool MemoryGame::Card::Interactable() const {
    auto* button = _button.Get();
    return button && button->Interactable();
}

void MemoryGame::Card::SetInteractable(bool interactable) {
    if (auto* button = _button.Get()) button->SetInteractable(interactable);
}

void MemoryGame::Card::SetImages(const std::string& back, const std::string& front) {
    if (auto* image = _backImage.Get()) image->SetSpriteName(back);
    if (auto* image = _frontImage.Get()) image->SetSpriteName(front);
}

bool MemoryGame::Card::ShowsFront() const {
    auto* front = _frontImage.Get();
    auto* back = _backImage.Get();
    // Exact comparison works because the flips end on 1 and 0. In the middle of a flip neither
    // face counts as shown.
    return front && back && front->GetTransform().LocalScale().x == 1 &&
           back->GetTransform().LocalScale().x == 0;
}

void MemoryGame::Card::ClearFlip() {
    // Running tweens are killed before the scales are set, or they would overwrite them on the
    // next update. The card ends face down: back at full width, front at zero width.
    for (auto* image : {_backImage.Get(), _frontImage.Get()})
        if (image) tween::KillTweensOf(image->GameObject());
    // A wobble or pulse of the card itself ends too, so that a stopped game turns nothing later.
    if (auto* entity = _entity.Get()) {
        tween::KillTweensOf(*entity);
        entity->GetTransform().SetLocalScale(glm::vec3(1));
        entity->GetTransform().SetLocalEulerAngles(glm::vec3(0));
    }
    SetScale(_backImage.Get(), {1, 1, 1});
    SetScale(_frontImage.Get(), {0, 1, 1});
}

void MemoryGame::Card::Flip(engine::SceneObject& narrowing, engine::SceneObject& widening, bool instantAction,
                            double delay) {
    // This is the length of one half. A whole flip takes the delay plus twice FlipSeconds: the
    // visible face narrows to nothing, then the other one widens.
    const double d = instantAction ? 0 : FlipSeconds;
    narrowing.GetTransform().SetLocalScale({1, 1, 1});
    // The callbacks run later, when the face or the game may be gone, so they hold references and
    // test them instead of keeping plain pointers.
    engine::Ref<engine::SceneObject> wide(widening);
    engine::Ref<MemoryGame> game = _game;
    tween::LocalScale(narrowing, glm::vec3(0, 1, 1), d)
        .SetEase(tween::Ease::InQuad)
        .SetDelay(instantAction ? 0 : delay)
        .OnStart([wide, game, instantAction] {
            if (!instantAction)
                if (auto* g = game.Get(); g && g->flipClip) ui::SoundManager::Instance().Play(g->flipClip);
            // The incoming face is set to zero width when the flip really starts, after any delay,
            // so both faces are not seen together.
            if (auto* w = wide.Get()) w->GetTransform().SetLocalScale({0, 1, 1});
        })
        .OnComplete([wide, d] {
            auto* w = wide.Get();
            if (!w) return;
            w->GetTransform().SetLocalScale({0, 1, 1});
            tween::LocalScale(*w, glm::vec3(1, 1, 1), d).SetEase(tween::Ease::OutQuad);
        });
}

void MemoryGame::Card::FlipToFront(bool instantAction, double delay) {
    // An opened card cannot be clicked again until SetPlayable unlocks it. FlipToBack does not
    // unlock, so a card turned back stays locked until then.
    SetInteractable(false);
    auto* back = _backImage.Get();
    auto* front = _frontImage.Get();
    if (back && front) Flip(back->GameObject(), front->GameObject(), instantAction, delay);
}

void MemoryGame::Card::FlipToBack(bool instantAction, double delay) {
    auto* back = _backImage.Get();
    auto* front = _frontImage.Get();
    if (back && front) Flip(front->GameObject(), back->GameObject(), instantAction, delay);
}

void MemoryGame::Card::Right() {
    auto* entity = _entity.Get();
    if (!entity) return;
    tween::LocalScale(*entity, 1.1f, 0.2).SetEase(tween::Ease::InBack);
    // The delay equals the length of the first tween, so the two run one after the other: up to
    // 1.1 in 0.2 s, then back to 1 by 0.4 s.
    tween::LocalScale(*entity, 1.0f, 0.2).SetEase(tween::Ease::OutExpo).SetDelay(0.2);
}

void MemoryGame::Card::Wrong() {
    auto* entity = _entity.Get();
    if (!entity) return;
    tween::LocalRotate(*entity, glm::vec3(0, 0, -5), 0.2).SetEase(tween::Ease::InBack);
    // The card tilts by 5 degrees, straightens, and turns face down only after the wobble has
    // ended at 0.4 s.
    tween::LocalRotate(*entity, glm::vec3(0, 0, 0), 0.2)
        .SetEase(tween::Ease::OutExpo)
        .SetDelay(0.2)
        .OnComplete([this] { FlipToBack(false, 0); });
}

// The game ----------------------------------------------------------------------------------

void MemoryGame::Awake() {
    ViewBase::Awake();
    _localize = GameObject().GetComponentInChildren<l10n::Localize>(true);
    for (auto* object : GameObject().Descendants(true, false))
        if (object->Name() == "Questions") {
            for (auto* child : object->Children()) _questions.emplace_back(child);
            break;
        }
}

void MemoryGame::OnDestroy() {
    // Pending timers hold plain Card pointers, so they are disposed before the cards are deleted.
    _disposables.Dispose();
    _cards.clear();
    ViewBase::OnDestroy();
}

void MemoryGame::After(double seconds, std::function<void()> action) {
    // Keeping the timer in _disposables lets StopGame or a new StartGame cancel the waiting step.
    rx::Timer(seconds).Subscribe([action](long) { action(); }).AddTo(_disposables);
}

void MemoryGame::Init(int id, const std::string& cardBack, const std::vector<std::string>& groupA,
                      const std::vector<std::string>& groupB) {
    if (auto* localize = _localize.Get()) localize->SetTerm(fmt::format("game/question/{0}", id));
    _cardBack = cardBack;
    _groupA = groupA;
    _groupB = groupB;
    // Reset first, so an id without a question object leaves the game with no cards rather than
    // with those of the last question.
    _cardContainer.Reset();
    const std::string name = std::to_string(id);
    for (const auto& ref : _questions)
        if (auto* question = ref.Get()) {
            const bool chosen = question->Name() == name;
            question->SetActive(chosen);
            if (chosen) _cardContainer = question;
        }
    _totalCards = static_cast<int>(_groupA.size() + _groupB.size());
    // Picture numbers that lie this far apart belong together; IsPair relies on it.
    _halfLength = _totalCards / 2;
    _cards.clear();
    std::vector<rx::Observable<Card*>> clicks;
    if (auto* container = _cardContainer.Get())
        for (auto* child : container->Children()) {
            _cards.push_back(std::make_unique<Card>(*this, *child));
            clicks.push_back(_cards.back()->OnCardClicked());
        }
    // Nothing happens here until StartGame subscribes. Each click then turns its card at once,
    // before Buffer waits for the second, so the first card opens without delay. A pair made of
    // one card twice is dropped.
    _gameStream =
        rx::Observable<Card*>::Merge(std::move(clicks))
            .Do([](Card* const& card) { card->FlipToFront(false, 0); })
            .Buffer(2)
            .Where([](const std::vector<Card*>& pair) { return pair.size() == 2 && pair[0] != pair[1]; })
            .Select([](const std::vector<Card*>& pair) { return std::make_pair(pair[0], pair[1]); });
    ResetGame();
}

void MemoryGame::ResetGame() {
    _randomItem = model::RandomOrder(_totalCards, engine::Engine::Current().Random());
    std::string order;
    for (int n : _randomItem) order += fmt::format("{0}, ", n);
    base::Log::Info(order);
    for (std::size_t k = 0; k < _cards.size(); ++k) {
        auto& card = *_cards[k];
        // Brings the card to the face-down pose before it gets a new picture, so the new front is
        // not seen.
        card.ClearFlip();
        // The test for a zero half also protects the remainder below from a division by zero, as
        // with a total of one picture.
        if (k >= _randomItem.size() || _halfLength == 0) {
            // More cards than pictures: the deal has no number for them.
            card.Index = -1;
            // Counting the spare card as done keeps SetPlayable from unlocking it and lets the
            // game finish without it.
            card.Done = true;
            card.SetInteractable(false);
            continue;
        }
        const int a = _randomItem[k];
        const auto half = static_cast<std::size_t>(a % _halfLength);
        const std::size_t groupA = _groupA.size();
        // With three pictures in each group the half is 3: number 1 shows _groupA[1] and number 4
        // shows _groupB[1], and both have remainder 1. The groups need equal lengths: with four
        // and two pictures, number 5 would ask for _groupB.at(2), which throws.
        const std::string& front = static_cast<std::size_t>(a) < groupA ? _groupA.at(half) : _groupB.at(half);
        card.SetImages(_cardBack, front);
        card.Index = a;
        card.Done = false;
    }
}

bool MemoryGame::IsPair(const Card& a, const Card& b) const {
    // The index tests come first because two spare cards, both -1, would otherwise have equal
    // remainders and pass as a pair.
    return _halfLength > 0 && a.Index >= 0 && b.Index >= 0 && a.Index % _halfLength == b.Index % _halfLength;
}

void MemoryGame::SetPlayable(bool interactable) {
    for (const auto& card : _cards)
        if (!card->Done) card->SetInteractable(interactable);
}

void MemoryGame::StartGame() {
    // Ends the previous round's timers and subscription first; otherwise each click would be
    // judged twice. The new subscription also starts with an empty buffer, so no half pair is
    // carried over.
    _disposables.Clear();
    _gameStream.Subscribe([this](const std::pair<Card*, Card*>& pair) { CheckPair(pair.first, pair.second); })
        .AddTo(_disposables);
    SetPlayable(false);
    After(PreviewDelaySeconds, [this] {
        const std::size_t n = _cards.size();
        for (std::size_t k = 0; k < n; ++k) {
            // The cards open from first to last and close from last to first. With six cards, card
            // 0 opens at once and closes last, five steps after card 5, so it is seen the longest.
            _cards[k]->FlipToFront(false, PreviewStepSeconds * static_cast<double>(k));
            _cards[n - 1 - k]->FlipToBack(false,
                                          PreviewBackSeconds + PreviewStepSeconds * static_cast<double>(k));
        }
        // Counted from the moment the flips are scheduled, so PreviewSeconds has to cover the
        // whole wave, which grows with the number of cards.
        After(PreviewSeconds, [this] { SetPlayable(true); });
    });
}

void MemoryGame::CheckPair(Card* first, Card* last) {
    // All cards stay locked until the pair is judged, so a third card cannot be opened meanwhile.
    SetPlayable(false);
    const bool equal = IsPair(*first, *last);
    base::Log::Info(
        fmt::format("first:{0}, last:{1}, equal:{2}", first->Index, last->Index, equal ? "True" : "False"));
    After(JudgeSeconds, [this, first, last, equal] {
        if (equal) {
            first->Right();
            last->Right();
            // Marked before the later check, which needs these two to see that the last pair is
            // found.
            first->Done = true;
            last->Done = true;
            if (rightClip) ui::SoundManager::Instance().Play(rightClip);
        } else {
            first->Wrong();
            last->Wrong();
            if (wrongClip) ui::SoundManager::Instance().Play(wrongClip);
        }
        After(AfterJudgeSeconds, [this] {
            // Starts as false for an empty table, so a game without cards is not reported as
            // completed.
            bool allDone = !_cards.empty();
            for (const auto& card : _cards) allDone = allDone && card->Done;
            if (allDone) {
                base::Log::Info("all done");
                ui::GameEventMessage::SendEvent(CompletedEvent, &GameObject());
                return;
            }
            // Reached after a wrong pair as well, which makes its two cards clickable again.
            SetPlayable(true);
        });
    });
}

void MemoryGame::StopGame() {
    // Ends running flips and wobbles and lays the cards face down. The deal and the done marks
    // stay as they are until ResetGame deals again.
    for (const auto& card : _cards) card->ClearFlip();
    _disposables.Clear();
}

}  // namespace vexo::scene::game::view::component::miniGame

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Object.h"
#include "l10n/Localize.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "shell/core/ViewBase.h"
#include "ui/Image.h"
#include "ui/UIButton.h"

namespace vexo::scene::game::view::component::miniGame {

// The card-pair memory game. Its "Questions" object holds one card layout per game, named by the
// game's id; the cards of the chosen one are dealt face down in a random order, all shown for a
// few seconds, then turned two at a time: a picture of group A and its partner of group B are a
// pair. When every pair is found it sends the game event "GameCompleted" from its own object.
// Everything a running game waits for ends with StopGame.
class MemoryGame : public core::ViewBase {
public:
    static constexpr const char* CompletedEvent = "GameCompleted";
    static constexpr double PreviewDelaySeconds = 1;
    static constexpr double PreviewStepSeconds = 0.1;
    static constexpr double PreviewBackSeconds = 3;
    static constexpr double PreviewSeconds = 5;
    static constexpr double JudgeSeconds = 0.8;
    static constexpr double AfterJudgeSeconds = 0.7;
    static constexpr double FlipSeconds = 0.15;

    // One card over its scene object: a button and the faces "Back" and "Front".
    class Card {
    public:
        Card(MemoryGame& game, engine::SceneObject& entity);
        ~Card();
        Card(const Card&) = delete;
        Card& operator=(const Card&) = delete;

        // The card's number in the deal.
        int Index = 0;
        // Its pair has been found.
        bool Done = false;

        rx::Observable<Card*> OnCardClicked() const { return _cardClicked.AsObservable(); }
        bool Interactable() const;
        void SetInteractable(bool interactable);
        void SetImages(const std::string& back, const std::string& front);
        // Stops the faces' tweens and shows the back.
        void ClearFlip();
        void FlipToFront(bool instantAction, double delay);
        void FlipToBack(bool instantAction, double delay);
        void Right();
        void Wrong();
        // Whether the front is the face shown.
        bool ShowsFront() const;
        engine::SceneObject* Entity() const { return _entity.Get(); }

    private:
        void Flip(engine::SceneObject& narrowing, engine::SceneObject& widening, bool instantAction,
                  double delay);

        engine::Ref<MemoryGame> _game;
        engine::Ref<engine::SceneObject> _entity;
        engine::Ref<ui::UIButton> _button;
        engine::Ref<ui::Image> _backImage;
        engine::Ref<ui::Image> _frontImage;
        rx::Subject<Card*> _cardClicked;
        rx::Disposable _click;
    };

    explicit MemoryGame(engine::SceneObject& owner) : ViewBase(owner) {}

    std::shared_ptr<engine::AudioClip> rightClip;
    std::shared_ptr<engine::AudioClip> wrongClip;
    std::shared_ptr<engine::AudioClip> flipClip;

    void Init(int id, const std::string& cardBack, const std::vector<std::string>& groupA,
              const std::vector<std::string>& groupB);
    void ResetGame();
    void StartGame();
    void StopGame();
    // Nothing calls them; they do nothing.
    void PauseGame() {}
    void ResumeGame() {}

    const std::vector<std::unique_ptr<Card>>& Cards() const { return _cards; }
    const std::vector<int>& Deal() const { return _randomItem; }
    bool IsPair(const Card& a, const Card& b) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void CheckPair(Card* first, Card* last);
    void SetPlayable(bool interactable);
    void After(double seconds, std::function<void()> action);

    engine::Ref<l10n::Localize> _localize;
    std::vector<engine::Ref<engine::SceneObject>> _questions;
    engine::Ref<engine::SceneObject> _cardContainer;
    std::string _cardBack;
    std::vector<std::string> _groupA;
    std::vector<std::string> _groupB;
    int _totalCards = 0;
    int _halfLength = 0;
    std::vector<int> _randomItem;
    std::vector<std::unique_ptr<Card>> _cards;
    rx::Observable<std::pair<Card*, Card*>> _gameStream;
    // The running game's subscription and waits.
    rx::CompositeDisposable _disposables;
};

}  // namespace vexo::scene::game::view::component::miniGame

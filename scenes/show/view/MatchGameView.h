#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "rx/Subject.h"
#include "ui/Image.h"
#include "ui/SoundController.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::show::view {

// The match game over the camera image: six pictures to choose from (the children "#0".."#5" of
// `itemContainer`, each with a "UIButton" child and a "Feedback" mark), four of which match; the
// hero (the image of `pomkinContainer`, with its normal, right and wrong sprites) and its six
// result pictures with their stars (the children "#0".."#5" of `pomkinContainer`). Each choice is
// judged at once; once the four matching pictures are found the again button grows into view.
// The game resets each time the view starts to show, its music plays from the end of the show to
// the start of the hide.
class MatchGameView : public engine::Component {
public:
    static constexpr const char* ButtonName = "UIButton";
    static constexpr const char* FeedbackName = "Feedback";
    static constexpr int StarLoops = 4;

    // One picture to choose from.
    class Item {
    public:
        Item(engine::SceneObject& entity, char answer, int id);
        ~Item();
        Item(const Item&) = delete;
        Item& operator=(const Item&) = delete;

        char Answer() const { return _answer; }
        int Id() const { return _id; }
        ui::UIButton* Button() const { return _button.Get(); }
        ui::Image* Feedback() const { return _image.Get(); }
        // The picture's number, on every press of its button.
        rx::Observable<int> OnSelected() const { return _selected.AsObservable(); }

    private:
        char _answer;
        int _id;
        engine::Ref<ui::UIButton> _button;
        engine::Ref<ui::Image> _image;
        rx::Subject<int> _selected;
        rx::Disposable _press;
    };

    // One result picture of the hero with its stars.
    class Result {
    public:
        Result(engine::SceneObject& entity, char answer);

        char Answer() const { return _answer; }
        ui::Image* Image() const { return _image.Get(); }
        const std::vector<engine::Ref<engine::SceneObject>>& Stars() const { return _stars; }
        // A matching picture whose result has been shown in full.
        bool Done() const { return _answer == 'o' && _tweening; }
        // Whether the result's show sequence has ended.
        bool Shown() const { return _tweening; }
        void SetShown(bool shown) { _tweening = shown; }

    private:
        char _answer;
        bool _tweening = false;
        engine::Ref<ui::Image> _image;
        std::vector<engine::Ref<engine::SceneObject>> _stars;
    };

    // The hero's picture.
    class Character {
    public:
        Character(std::array<std::string, 3> sprites, ui::Image* image)
            : _sprites(std::move(sprites)), _image(image) {}
        void ToNormal() { Set(0); }
        void ToRight() { Set(1); }
        void ToWrong() { Set(2); }

    private:
        void Set(std::size_t sprite);
        std::array<std::string, 3> _sprites;
        engine::Ref<ui::Image> _image;
    };

    MatchGameView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& closeButton_,
                  ui::UIButton& againButton_, engine::SceneObject& itemContainer_,
                  engine::SceneObject& pomkinContainer_, std::array<std::string, 3> pomkinSprites_);

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> closeButton;
    engine::Ref<ui::UIButton> againButton;
    engine::Ref<engine::SceneObject> itemContainer;
    engine::Ref<engine::SceneObject> pomkinContainer;
    // Normal, right, wrong.
    std::array<std::string, 3> pomkinSprites;

    const std::vector<std::unique_ptr<Item>>& Items() const { return _items; }
    const std::vector<std::unique_ptr<Result>>& Results() const { return _results; }
    // Set while a choice is judged and once the game is won: presses are ignored.
    bool Judging() const { return _resultFlag; }

    // The number after the first '#' of a child's name (up to a second '#'), or nothing.
    static std::optional<int> NumberOf(const std::string& name);

    // Collects the pictures and results and wires the game to the view's events.
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr std::array<char, 6> _answers{'x', 'o', 'o', 'o', 'o', 'x'};

    void ResetGame();
    void OnSelect(int number);
    void FinishChoice(int number, char answer);
    void StartStars(Result& result, int loops);
    void StartMusic();
    void StopMusic();
    // The children of `container` with their numbers; a child without one is logged and left out.
    std::vector<std::pair<engine::SceneObject*, int>> Numbered(engine::SceneObject* container) const;

    std::vector<std::unique_ptr<Item>> _items;
    std::vector<std::unique_ptr<Result>> _results;
    std::unique_ptr<Character> _character;
    bool _resultFlag = false;
    std::shared_ptr<ui::SoundController> _bgmController;
};

}  // namespace vexo::scene::show::view

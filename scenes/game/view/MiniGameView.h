#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "rx/Subject.h"
#include "shell/core/ViewBase.h"
#include "ui/UIButton.h"

namespace vexo::scene::game::view {

namespace component::miniGame {
class MemoryGame;
}

// The frame the mini games open in: its close button asks to leave, and a "GameCompleted" game
// event from any source reports a finished game.
class MiniGameView : public core::ViewBase {
public:
    MiniGameView(engine::SceneObject& owner, ui::UIButton& closeButton_,
                 component::miniGame::MemoryGame& memoryGame_);

    engine::Ref<ui::UIButton> closeButton;
    engine::Ref<component::miniGame::MemoryGame> memoryGame;

    rx::Observable<rx::Unit> OnCloseClick() const { return _closeClick.AsObservable(); }
    rx::Observable<rx::Unit> OnGameCompleted() const { return _gameCompleted.AsObservable(); }

    void SetMemoryGame(int id, const std::string& cardBack, const std::vector<std::string>& groupA,
                       const std::vector<std::string>& groupB);
    // The AR picture quiz. Until the quiz is part of the frame it opens as the frame alone,
    // which its close button leaves.
    void SetArGame(int id, const std::vector<std::string>& answers);
    // Closes whichever game was open.
    void CloseMiniGame();

    void Start() override;

protected:
    void GameEventHandler(const ui::GameEventMessage& message) override;

private:
    rx::Subject<rx::Unit> _closeClick;
    rx::Subject<rx::Unit> _gameCompleted;
};

}  // namespace vexo::scene::game::view

#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "rx/Subject.h"
#include "shell/core/ViewBase.h"
#include "ui/UIButton.h"

namespace vexo::common {
class ImageTargetManager;
}

namespace vexo::scene::game::view {

namespace component::miniGame {
class ArGame;
class MemoryGame;
}  // namespace component::miniGame

// The frame the mini games open in: its close button asks to leave, and a "GameCompleted" game
// event from any source reports a finished game.
class MiniGameView : public core::ViewBase {
public:
    MiniGameView(engine::SceneObject& owner, ui::UIButton& closeButton_,
                 component::miniGame::MemoryGame& memoryGame_, component::miniGame::ArGame& arGame_,
                 common::ImageTargetManager& imageTargetManager_);

    engine::Ref<ui::UIButton> closeButton;
    engine::Ref<component::miniGame::MemoryGame> memoryGame;
    engine::Ref<component::miniGame::ArGame> arGame;
    // The scene's AR target loader, which the quiz listens to.
    engine::Ref<common::ImageTargetManager> imageTargetManager;

    rx::Observable<rx::Unit> OnCloseClick() const { return _closeClick.AsObservable(); }
    rx::Observable<rx::Unit> OnGameCompleted() const { return _gameCompleted.AsObservable(); }

    void SetMemoryGame(int id, const std::string& cardBack, const std::vector<std::string>& groupA,
                       const std::vector<std::string>& groupB);
    // The AR picture quiz, answered by pointing the camera at a picture of the book.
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

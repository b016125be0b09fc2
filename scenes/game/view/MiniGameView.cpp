/*
 * Hosts the two mini games in one frame and reports to the outside through two streams. Start
 * passes close-button clicks on, and GameEventHandler turns the completion event into
 * OnGameCompleted by its name alone. SetMemoryGame and SetArGame fill, show and start their game
 * in that order, and CloseMiniGame undoes this for both.
 */
#include "scenes/game/view/MiniGameView.h"

#include "ar/common/ImageTargetManager.h"
#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "scenes/game/view/component/miniGame/ArGame.h"
#include "scenes/game/view/component/miniGame/MemoryGame.h"

namespace vexo::scene::game::view {

MiniGameView::MiniGameView(engine::SceneObject& owner, ui::UIButton& closeButton_,
                           component::miniGame::MemoryGame& memoryGame_, component::miniGame::ArGame& arGame_,
                           common::ImageTargetManager& imageTargetManager_)
    : ViewBase(owner),
      closeButton(closeButton_),
      memoryGame(memoryGame_),
      arGame(arGame_),
      imageTargetManager(imageTargetManager_) {}

void MiniGameView::Start() {
    if (auto* b = closeButton.Get())
        rx::AddTo(b->OnButtonClick().Subscribe([this](rx::Unit) { _closeClick.OnNext(rx::Unit{}); }), *this);
}

void MiniGameView::GameEventHandler(const ui::GameEventMessage& message) {
    if (message.eventName == component::miniGame::MemoryGame::CompletedEvent)
        _gameCompleted.OnNext(rx::Unit{});
}

void MiniGameView::SetMemoryGame(int id, const std::string& cardBack, const std::vector<std::string>& groupA,
                                 const std::vector<std::string>& groupB) {
    memoryGame->Init(id, cardBack, groupA, groupB);
    memoryGame->Show(false);
    memoryGame->StartGame();
}

void MiniGameView::SetArGame(int id, const std::vector<std::string>& answers) {
    // Must be set before StartGame, which subscribes to this manager's found and lost streams and
    // gives up with an error log when the reference is empty.
    arGame->manager = imageTargetManager;
    arGame->Init(id, answers);
    arGame->Show(false);
    arGame->StartGame();
}

void MiniGameView::CloseMiniGame() {
    // No record is kept of which game is open, so both are hidden and stopped.
    memoryGame->Hide(false);
    memoryGame->StopGame();
    arGame->Hide(false);
    arGame->StopGame();
}

}  // namespace vexo::scene::game::view

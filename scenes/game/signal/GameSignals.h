#pragma once

#include <string>
#include <vector>

#include "scenes/game/view/ContentType.h"

namespace vexo::scene::game::signal {

// Back to the home scene.
struct BackToHomeSignal {};
// The start screen's start button: a new game.
struct StartGameSignal {};
// Declared; nothing fires or hears it.
struct AddHeartSignal {};
// The glow has ended: the end screen.
struct GameFinishedSignal {};
// The end screen's restart button: a new game.
struct RestartGameSignal {};
// Opens one of the four popups; Heart is -1 when not set.
struct OpenPopupSignal {
    view::ContentType ContentType = view::ContentType::Lucky;
    int Heart = -1;
};
// Closes a popup or a mini game; AddScore pays the current slot's hearts.
struct CloseMiniGameSignal {
    bool AddScore = false;
};
// Opens the memory game with its card back and picture pairs (sprites by name).
struct OpenMemoryGameSignal {
    int Id = 0;
    std::string CardBack;
    std::vector<std::string> GroupA;
    std::vector<std::string> GroupB;
};
// Opens the AR picture quiz.
struct OpenArGameSignal {
    int Id = 0;
    std::vector<std::string> Answers;
};

}  // namespace vexo::scene::game::signal

#pragma once

#include <memory>
#include <string>

#include "engine/Texture2D.h"

namespace vexo::core {
class PresenterBase;
}

// The show scene's signals, in the order the installer declares them. A presenter carried in a
// signal is compared by identity: it tells a preview's answer back to the presenter that asked.
namespace vexo::scene::show::signal {

// 1. The card form's preview button: open the card preview.
struct ShowCardPreviewSignal {};
// 2. The preview's message button with nothing recorded: the card form's record-first popup.
struct ShowRecordFirstPopupSignal {};
// 3. The HUD's camera button: the take-picture step.
struct OpenTakePictureSignal {};
// 4. The take-picture step's no button.
struct CloseTakePictureSignal {};
// 5. The picture preview's card button: the greeting card.
struct OpenGreetingCardSignal {};
// 6. The greeting card's close button.
struct CloseGreetingCardSignal {};
// 7. A cake editor button: one of the cake's effects.
struct ShowCakeEffectSignal {
    enum class EffectTYpe { None = 0, Flag = 1, Balloon = 2, Ribbon = 3, PullGun = 4, Music = 5 };
    EffectTYpe Type = EffectTYpe::None;
    int Index = 0;
};
// 8. A picture taken: the preview, told which presenter took it.
struct OpenPicturePreviewSignal {
    const core::PresenterBase* Presenter = nullptr;
    std::shared_ptr<engine::Texture2D> Picture;
};
// 9. A model shown on its target: its label, by target id.
struct ShowModelLabelSignal {
    std::string Id;
};
// 10. A target lost: the label hides.
struct HideModelLabelSignal {};
// 11. The cake captured: the cake editor.
struct OpenCakeEditorSignal {};
// 12. The cake editor's close button.
struct CloseCakeEditorSignal {};
// 13. The match-game page found alone: the match game.
struct OpenMatchGameSignal {};
// 14. The match game's close button.
struct CloseMatchGameSignal {};
// 15. The preview's yes and card buttons: the escape container shows again, its model hidden.
struct ClearEscapeContainerSignal {};
// 16. The preview's picture saved to the gallery.
struct SavePictureSignal {};
// 17. The preview's no button, told back to the presenter that asked for it.
struct CancelPictureSignal {
    const core::PresenterBase* Presenter = nullptr;
};

}  // namespace vexo::scene::show::signal

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "rx/Subject.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace vexo::scene::show::view {

// The cake editor: a row of main buttons (the children of `mainButtonContainer`) and, under
// `subButtonContainer`, one group of sub-buttons per main button at the same sibling index (a
// group may be empty). A main button fans its group out upwards (or folds it when it is the one
// fanned out) and sends its sibling index as text; a sub-button sends its main button's index
// followed by its own index in the group ("01" is the second button of group 0).
class CakeEditorView : public engine::Component {
public:
    static constexpr double MoveSeconds = 0.3;
    static constexpr double StepSeconds = 0.1;
    // An index no main button has: folds every group.
    static constexpr int NoIndex = 99;

    CakeEditorView(engine::SceneObject& owner, ui::UIView& uiView_, ui::UIButton& closeButton_,
                   ui::UIView& effectView_, engine::SceneObject& candle_,
                   engine::SceneObject& mainButtonContainer_, engine::SceneObject& subButtonContainer_);

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::UIButton> closeButton;
    // The view of the effects, which the editor shows and hides with its own.
    engine::Ref<ui::UIView> effectView;
    engine::Ref<engine::SceneObject> candle;
    engine::Ref<engine::SceneObject> mainButtonContainer;
    engine::Ref<engine::SceneObject> subButtonContainer;

    rx::Observable<std::string> OnMainButtonClicked() const { return _mainButtonClicked.AsObservable(); }

    // Fans out the group of `button`, folding the others, or folds all when it is already out.
    void ShowSubButtons(const ui::UIButton& button);
    // Folds every group but that of the main button at sibling index `index`.
    void HideSubButtons(int index);
    void ResetAll();
    // The sibling index of the main button whose group is out, or -1.
    int CurrentIndex() const { return _currentIndex; }

    // Collects the main buttons and their groups.
    void Awake() override;
    // Listens to the buttons' taps for the life of the object.
    void Start() override;

private:
    static int IndexOf(const ui::UIButton& button) { return button.GameObject().SiblingIndex(); }
    engine::SceneObject* GroupOf(const ui::UIButton& button) const;

    std::vector<engine::Ref<ui::UIButton>> _buttons;
    // Each main button with its group, in the order of the groups.
    std::vector<std::pair<engine::Ref<ui::UIButton>, engine::Ref<engine::SceneObject>>> _subButtons;
    int _currentIndex = -1;
    rx::Subject<std::string> _mainButtonClicked;
};

}  // namespace vexo::scene::show::view

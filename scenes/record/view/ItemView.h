#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Subject.h"
#include "ui/ScrollRect.h"
#include "ui/Toggle.h"
#include "ui/UIView.h"

namespace vexo::scene::record::view {

// The page list: one item per page in a scroll view (the direct children of `itemContainer`,
// page 1 first), each with a toggle of one toggle group, its page number and a "Recorded" mark.
class ItemView : public engine::Component {
public:
    static constexpr const char* RecordedName = "Recorded";
    static constexpr float CenterSeconds = 0.2f;

    ItemView(engine::SceneObject& owner, ui::UIView& uiView_, ui::ScrollRect& scrollRect_,
             engine::SceneObject& itemContainer_);

    // Switches the page's item on from code (the group switches the previous one off).
    void SelectItem(int page);
    // At the end of this frame, scrolls the page's item to the middle of the list in 0.2 s, or at
    // once; returns at once.
    void CenterItem(int page, bool instantAction);
    void UpdateRecordedFlag(int page, bool recorded);
    // Whether the list takes input.
    void ToggleInteractable(bool value);
    // The page of an item the user has switched on.
    rx::Observable<int> OnItemSelected() const { return _itemSelected.AsObservable(); }

    // Called by the scene assembly: names the items "RecordItem #n", writes n into their texts,
    // puts them into the container's toggle group, hides their marks and switches item 1 on.
    void InitChildren();

    // Numbers the items' toggles.
    void Awake() override;
    // Listens to the items' taps for the life of the object.
    void Start() override;

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::ScrollRect> scrollRect;
    engine::Ref<engine::SceneObject> itemContainer;

private:
    void Collect();
    // The first item toggle of `page`; a page without an item is a fault of the scene's data,
    // logged as an error (nullptr).
    ui::Toggle* ToggleOf(int page) const;

    std::vector<std::pair<engine::Ref<ui::Toggle>, int>> _dictionary;
    rx::Subject<int> _itemSelected;
};

}  // namespace vexo::scene::record::view

/*
 * Binds one page's data to the scene object of its row. The constructor looks up the row's parts
 * once and keeps references to them; Init then draws the starting state and connects the record
 * button, and SetPicture and StopRecord change the row later. Part references are tested before
 * use, so a row that lacks one part still shows the rest.
 */
#include "scenes/cloud/view/PageItem.h"

#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "media/extension/TextureExtension.h"
#include "rx-engine/AddTo.h"

namespace vexo::scene::cloud::view {

PageItem::PageItem(engine::SceneObject& go, project::so::PageData data,
                   std::shared_ptr<engine::Sprite> background)
    : _go(go), _data(std::move(data)), _background(std::move(background)) {
    // Reads the id from `_data`, since the parameter `data` has already been moved from.
    go.SetName(NamePrefix + _data.id);
    localizationParamsManager = FindPart<l10n::LocalizationParamsManager>(PageTextName, true);
    captureButton = FindPart<ui::UIButton>(CaptureMark, false);
    recordButton = FindPart<ui::UIButton>(RecordMark, false);
    defaultImage = FindPart<ui::Image>(DefaultName, true);
    thumbnailImage = FindPart<ui::Image>(ThumbnailName, true);
    audioSource = go.GetComponent<engine::AudioSource>();
    if (!audioSource) base::Log::Error(fmt::format("PageItem {0}: the row has no audio source", _data.id));
}

template <typename T>
engine::Ref<T> PageItem::FindPart(const std::string& name, bool exact) const {
    // The first object whose name matches ends the search, even if it lacks the component wanted:
    // with "Record", a plain "RecordIcon" met before "RecordButton" gives an empty reference and a
    // logged error.
    for (auto* object : _go->Descendants(true, false)) {
        const bool match = exact ? object->Name() == name : object->Name().find(name) != std::string::npos;
        if (match) {
            if (auto* part = object->GetComponent<T>()) return engine::Ref<T>(*part);
            break;
        }
    }
    base::Log::Error(fmt::format("PageItem {0}: the row has no part \"{1}\"", _data.id, name));
    return {};
}

void PageItem::ShowState(const engine::Ref<ui::UIButton>& button, bool on) {
    auto* b = button.Get();
    if (!b) return;
    if (auto* child = b->GameObject().FindChild(OnName)) child->SetActive(on);
    if (auto* child = b->GameObject().FindChild(OffName)) child->SetActive(!on);
}

void PageItem::ShowThumbnail(std::shared_ptr<engine::Sprite> sprite) {
    auto* thumbnail = thumbnailImage.Get();
    if (!thumbnail) return;
    thumbnail->SetSprite(std::move(sprite));
    // Restores full opacity, because Init makes the thumbnail transparent for a page still without
    // a picture; a sprite set later would otherwise stay invisible.
    thumbnail->SetColor({1, 1, 1, 1});
}

void PageItem::Init() {
    if (auto* label = localizationParamsManager.Get()) {
        label->SetParameterValue("CurrentPage", _data.id);
        label->Refresh();
    }
    if (auto* capture = captureButton.Get()) capture->GameObject().SetActive(_data.canCapture);
    if (_data.canCapture) {
        ShowState(captureButton, _data.picture != nullptr);
        if (_data.picture)
            ShowThumbnail(extension::TextureExtension::ToSprite(_data.picture));
        else if (auto* thumbnail = thumbnailImage.Get())
            thumbnail->SetColor({0, 0, 0, 0});
    } else {
        ShowThumbnail(_background);
    }
    ShowState(recordButton, _data.record != nullptr);
    if (!_data.record) return;
    auto* source = audioSource.Get();
    auto* button = recordButton.Get();
    if (!source || !button) return;
    source->SetClip(_data.record);
    // The handler holds a copy of the audio reference and not `this`, so a click does not depend
    // on the PageItem still existing. AddTo ties the subscription to the row's object.
    rx::AddTo(button->OnClickAction().Subscribe([sound = audioSource](rx::Unit) {
        auto* s = sound.Get();
        if (!s) return;
        if (s->IsPlaying())
            s->Pause();
        else
            s->Play();
    }),
              *_go);
}

void PageItem::StopRecord() {
    if (auto* source = audioSource.Get()) source->Stop();
}

void PageItem::SetPicture(const std::shared_ptr<engine::Texture2D>& picture) {
    // A null picture leaves both the thumbnail and the button state as they were.
    if (!picture) return;
    ShowThumbnail(extension::TextureExtension::ToSprite(picture));
    ShowState(captureButton, true);
}

}  // namespace vexo::scene::cloud::view

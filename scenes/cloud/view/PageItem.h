#pragma once

#include <memory>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "l10n/LocalizationParamsManager.h"
#include "shell/project/so/PageData.h"
#include "ui/Image.h"
#include "ui/UIButton.h"

namespace vexo::scene::cloud::view {

// One row of the upload form over its scene object: the page label, the thumbnail (the page's
// picture, or its printed background when it cannot be captured), the record button that plays
// and pauses the page's recording, and the capture button. Its parts are found among the row's
// descendants, depth first, the first match each: "PageText" (label), a name holding "Capture"
// (capture button), a name holding "Record" (record button), "Default" and "Thumbnail" (images);
// the audio source is on the row itself. The capture and record buttons show their state on
// their children "On" and "Off". A part that is missing is logged as an error of the scene and
// left out.
class PageItem {
public:
    static constexpr const char* NamePrefix = "PageItem - ";
    static constexpr const char* PageTextName = "PageText";
    static constexpr const char* CaptureMark = "Capture";
    static constexpr const char* RecordMark = "Record";
    static constexpr const char* DefaultName = "Default";
    static constexpr const char* ThumbnailName = "Thumbnail";
    static constexpr const char* OnName = "On";
    static constexpr const char* OffName = "Off";

    // Renames the row "PageItem - <id>" and finds its parts.
    PageItem(engine::SceneObject& go, project::so::PageData data, std::shared_ptr<engine::Sprite> background);

    const std::string& Id() const { return _data.id; }
    const std::shared_ptr<engine::Sprite>& Background() const { return _background; }

    // Shows the page as the page data hold it (see the class comment).
    void Init();
    // Stops the row's playback.
    void StopRecord();
    // Shows `picture` as the thumbnail and the capture button as "On".
    void SetPicture(const std::shared_ptr<engine::Texture2D>& picture);

    engine::Ref<ui::Image> defaultImage;
    engine::Ref<ui::Image> thumbnailImage;
    engine::Ref<l10n::LocalizationParamsManager> localizationParamsManager;
    engine::Ref<ui::UIButton> recordButton;
    engine::Ref<ui::UIButton> captureButton;
    engine::Ref<engine::AudioSource> audioSource;

private:
    template <typename T>
    engine::Ref<T> FindPart(const std::string& name, bool exact) const;
    static void ShowState(const engine::Ref<ui::UIButton>& button, bool on);
    void ShowThumbnail(std::shared_ptr<engine::Sprite> sprite);

    engine::Ref<engine::SceneObject> _go;
    project::so::PageData _data;
    std::shared_ptr<engine::Sprite> _background;
};

}  // namespace vexo::scene::cloud::view

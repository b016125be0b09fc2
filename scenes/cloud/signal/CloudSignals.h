#pragma once

#include <memory>
#include <string>

#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace vexo::scene::cloud::signal {

// The cloud scene's signals, in the order the scene declares them.

// The landing view's edit button: open the upload form.
struct OpenUploadViewSignal {};
// A page picture was made: the page's id and the new picture (the form takes it).
struct SubmitCaptureSignal {
    std::string Id;
    std::shared_ptr<engine::Texture2D> Picture;
};
// The capture view was left without a picture.
struct CancelCaptureSignal {};
// The upload form was left.
struct CancelUploadSignal {};
// A row's capture button: film the page whose id is given over its printed background.
struct OpenCaptureSignal {
    std::string Id;
    std::shared_ptr<engine::Sprite> Background;
};

}  // namespace vexo::scene::cloud::signal

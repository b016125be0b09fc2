#pragma once

#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/Texture2D.h"

namespace vexo::project::so {

// One page of the book as the editor describes it (settings/page.json). `record` and `picture`
// start empty and are replaced at run time by the child's own media (PageModel).
struct PageData {
    // The page number in decimal, "1" for the first page.
    std::string id;
    bool isFrontCover = false;
    bool isBackCover = false;
    // A picture of this page can be made in the cloud scene.
    bool canCapture = false;
    bool hasModel = false;
    std::shared_ptr<engine::AudioClip> record;
    std::shared_ptr<engine::Texture2D> picture;
};

}  // namespace vexo::project::so

/*
 * Maps the name "Record" to BuildRecordScene, which is passed as a function, not called.
 */
#include "scenes/record/RecordScenes.h"

#include "engine/SceneManager.h"
#include "scenes/record/RecordScene.h"

namespace vexo::scene::record {

void RegisterRecordScene(engine::SceneManager& scenes) {
    scenes.Register("Record", BuildRecordScene);
}

}  // namespace vexo::scene::record

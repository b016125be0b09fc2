#pragma once

#include "engine/Transform.h"

namespace vexo::scene::show::view {

// The pulse of a button while what it starts is running: true scales the object to 1.2 and back
// for ever (1 s each way, in-out sine); false kills that pulse where it stands and sets the
// scale back to 1.
void SetLoopAnimation(engine::Transform& tf, bool value);

}  // namespace vexo::scene::show::view

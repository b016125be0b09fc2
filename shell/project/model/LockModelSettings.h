#pragma once

namespace vexo::project::model {

// The child lock's editor-authored defaults.
struct LockModelSettings {
    int defaultUseMinutes = 30;
    int defaultLockMinutes = 30;
};

}  // namespace vexo::project::model

#include "media/common/IrregularImageBehaviour.h"

#include "engine/SceneObject.h"
#include "ui/Image.h"

namespace vexo::common {

void IrregularImageBehaviour::Start() {
    if (auto* image = GameObject().GetComponent<ui::Image>())
        image->SetAlphaHitTestMinimumThreshold(AlphaThreshold);
}

}  // namespace vexo::common

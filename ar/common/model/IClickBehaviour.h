#pragma once

#include "rx/Observable.h"

namespace vexo::common::model {

// Taps on a model.
class IClickBehaviour {
public:
    virtual ~IClickBehaviour() = default;
    virtual rx::Observable<rx::Unit> OnClick() const = 0;
};

}  // namespace vexo::common::model

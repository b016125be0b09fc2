#pragma once

namespace engine {
class Transform;
}

namespace vexo::common::model {

// A model that can be taken off its place and put back.
class IEscapeBehaviour {
public:
    virtual ~IEscapeBehaviour() = default;
    virtual void Escape(engine::Transform& tf) = 0;
    virtual void Unescape() = 0;
};

}  // namespace vexo::common::model

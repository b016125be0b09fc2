/*
 * Hands out instance ids from 1 upward and voids the life token on destruction.
 */
#include "engine/Object.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : _token(std::make_shared<Object*>(this)), _instanceId(g_nextInstanceId++) {}

Object::~Object() {
    Invalidate();
}

}  // namespace engine

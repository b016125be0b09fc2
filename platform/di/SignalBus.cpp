/*
 * Finds a signal's entry by type, walking from this bus through its parents so that the nearest
 * one wins, and words the error for an undeclared type.
 */
#include "di/SignalBus.h"

#include <string>

#include "di/TypeName.h"

namespace di {

std::shared_ptr<void> SignalBus::Find(std::type_index type) const {
    for (const SignalBus* bus = this; bus; bus = bus->_parent.get()) {
        auto it = bus->_signals.find(type);
        if (it != bus->_signals.end()) return it->second;
    }
    return nullptr;
}

void SignalBus::ThrowUndeclared(const std::type_info& type, const char* action) {
    throw SignalError(std::string("di: cannot ") + action + " signal " + TypeName(type) +
                      ": it is not declared on this bus or its parents");
}

}  // namespace di

#pragma once

#include <string>
#include <typeinfo>

namespace di {

// The readable (demangled) name of a type, for error messages.
std::string TypeName(const std::type_info& type);

}  // namespace di

#pragma once

#include <stdexcept>

namespace vexo::ar::templates {

// A model template (or the catalogue of them) that cannot be read: the message names the file
// and what is wrong with it.
class ModelTemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vexo::ar::templates

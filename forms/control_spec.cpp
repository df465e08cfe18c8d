#include "forms/control_spec.h"

#include <stdexcept>
#include <string>

namespace velkaro {

const ControlSpec& FindControl(std::span<const ControlSpec> table, std::string_view name) {
    for (const ControlSpec& control : table) {
        if (control.Name == name) {
            return control;
        }
    }
    throw std::logic_error("no control named " + std::string(name));
}

}  // namespace velkaro

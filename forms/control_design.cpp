#include "forms/control_design.h"

#include <stdexcept>
#include <string>

namespace velkaro {

const ControlDesign& FindControl(std::span<const ControlDesign> table, std::string_view name) {
    for (const ControlDesign& control : table) {
        if (control.Name == name) {
            return control;
        }
    }
    throw std::logic_error("no control named " + std::string(name));
}

}  // namespace velkaro

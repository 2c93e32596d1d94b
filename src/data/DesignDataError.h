#pragma once
// A design table that breaks a rule the game relies on, or a lookup that finds
// no row. The message names the table and the row, so a designer can fix the
// asset without reading code.
#include <stdexcept>
#include <string>

namespace Tamri {

class DesignDataError : public std::runtime_error {
public:
    explicit DesignDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tamri

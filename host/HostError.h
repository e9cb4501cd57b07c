#pragma once
#include <stdexcept>

namespace vorda::host {

// A failure of the host: a statement of its own that SQLite refused, a refused logon, a database
// file that cannot be created. The message is meant for the person running the host.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vorda::host

// The one error the container raises: a binding, source or template is missing,
// ambiguous or circular. It is a fatal set-up error; the message names the types.
#pragma once

#include <stdexcept>
#include <string>

namespace di {

class ResolveError : public std::runtime_error {
 public:
  explicit ResolveError(const std::string& message) : std::runtime_error("di: " + message) {}
};

}  // namespace di

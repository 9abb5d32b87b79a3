// A service that lives across runs and is reset before each hero choice.
// The reset state receives every one of them in binding order.
#pragma once

namespace Infrastructure::Services {

class IResettable {
 public:
  virtual ~IResettable() = default;
  virtual void CustomReset() = 0;
};

}  // namespace Infrastructure::Services

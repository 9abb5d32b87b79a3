// A group of bindings declared together; the container runs installers in the
// order it is given them.
#pragma once

namespace di {

class Container;

class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace di

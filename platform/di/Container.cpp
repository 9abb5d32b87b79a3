/*
 * Collects bindings while installers run, then creates and connects their instances. Each binding
 * is filed in contracts_ under the types it is reachable as; Build ends that phase, and lookups
 * then go from contract to binding to Instance, which makes the object once and caches it. Making
 * an object resolves its arguments the same way, so Instance recurses, with path_ recording the
 * chain for error messages.
 */
#include "di/Container.h"

#include <algorithm>
#include <stdexcept>

#include "di/Installer.h"
#include "di/InjectorRegistry.h"

namespace di {

Container::~Container() {
  // Services hold references to services made before them: release newest first.
  while (!owned_.empty()) owned_.pop_back();
}

void Container::Install(Installer& installer) {
  if (built_) throw std::logic_error("di: installer run after Build()");
  installer.InstallBindings(*this);
}

void Container::Build() {
  if (built_) throw std::logic_error("di: container built twice");
  // All sources are checked before any object is made, so a missing one fails with nothing half
  // created.
  for (const auto& binding : bindings_) {
    if (!binding->make) {
      throw ResolveError("no source for '" + TypeName(binding->type) +
                         "': it cannot be made by the container; give it FromInstance, "
                         "FromFunction or FromBinding");
    }
  }
  // Set before the first instance is made: constructor arguments are resolved through ResolveOne,
  // which throws while this is false.
  built_ = true;
  for (const auto& binding : bindings_) {
    if (binding->eager) Instance(*binding);
  }
  std::vector<std::pair<void*, std::type_index>> queued;
  // Anything queued during these injections is injected at once, as built_ is already true.
  queued.swap(queued_);
  for (const auto& [object, type] : queued) InjectByType(object, type);
  // ResolveAll also creates bindings not marked eager, so those exposed as initialisable or
  // tickable all exist after Build.
  for (IInitializable* service : ResolveAll<IInitializable>()) service->Initialize();
  tickables_ = ResolveAll<ITickable>();
  fixedTickables_ = ResolveAll<IFixedTickable>();
}

bool Container::InjectByType(void* object, std::type_index type) {
  Injector injector = FindInjector(type);
  if (injector == nullptr) return false;
  PathScope scope(*this, type);
  injector(*this, object);
  return true;
}

void Container::QueueInjectByType(void* object, std::type_index type) {
  if (built_) {
    InjectByType(object, type);
  } else {
    queued_.emplace_back(object, type);
  }
}

void Container::TickAll() {
  for (ITickable* tickable : tickables_) tickable->Tick();
}

void Container::FixedTickAll() {
  for (IFixedTickable* tickable : fixedTickables_) tickable->FixedTick();
}

detail::Binding& Container::AddBinding(std::type_index type) {
  RequireNotBuilt(type);
  for (const auto& binding : bindings_) {
    if (binding->type == type) throw ResolveError("'" + TypeName(type) + "' is bound twice");
  }
  // Held by unique_ptr so the address stays put as the vector grows; builders and contracts refer
  // to it.
  bindings_.push_back(std::make_unique<detail::Binding>(type));
  return *bindings_.back();
}

void Container::Expose(detail::Binding& binding, std::type_index contract, detail::Upcast cast) {
  RequireNotBuilt(binding.type);
  std::vector<detail::Contract>& list = contracts_[contract];
  // T::Interfaces and the lifecycle check may both expose the same contract; a second entry would
  // make Single report several bindings.
  const bool already = std::any_of(list.begin(), list.end(), [&](const detail::Contract& c) {
    return c.binding == &binding;
  });
  if (!already) list.push_back({&binding, cast});
}

const detail::Contract& Container::Single(std::type_index type) const {
  auto found = contracts_.find(type);
  if (found == contracts_.end() || found->second.empty()) {
    throw ResolveError("no binding for '" + TypeName(type) + "'" + WantedBy());
  }
  if (found->second.size() > 1) {
    std::string names;
    for (const detail::Contract& contract : found->second) {
      names += (names.empty() ? "" : ", ") + TypeName(contract.binding->type);
    }
    throw ResolveError("several bindings for '" + TypeName(type) + "' (" + names +
                       "); ask for std::vector<" + TypeName(type) + "*>" + WantedBy());
  }
  return found->second.front();
}

void* Container::ResolveOne(std::type_index type) {
  RequireBuilt(type);
  const detail::Contract& contract = Single(type);
  // The instance points to the bound class; the cast adjusts it to the contract, whose base part
  // may sit at another address.
  return contract.cast(Instance(*contract.binding));
}

void* Container::Instance(detail::Binding& binding) {
  if (binding.instance != nullptr) return binding.instance;
  if (binding.resolving) {
    std::string chain;
    // With path_ holding X, A, B and A wanted again, the chain starts at A and reads A -> B -> A.
    auto start = std::find(path_.begin(), path_.end(), binding.type);
    for (auto it = start; it != path_.end(); ++it) chain += TypeName(*it) + " -> ";
    throw ResolveError("resolution cycle: " + chain + TypeName(binding.type) +
                       "; make one of these references a di::Lazy");
  }
  binding.resolving = true;
  // Clears the flag even when make throws, so a later attempt is not taken for a cycle.
  struct Reset {
    ~Reset() { flag = false; }
    bool& flag;
  } reset{binding.resolving};
  PathScope scope(*this, binding.type);

  std::shared_ptr<void> owner;
  void* instance = binding.make(*this, owner);
  // Pushed after make returns, so collaborators created during it stand earlier in owned_ and are
  // released later. FromInstance leaves owner empty, and the object is not kept alive here.
  if (owner) owned_.push_back(std::move(owner));
  binding.instance = instance;
  return instance;
}

void Container::RequireBuilt(std::type_index type) const {
  if (!built_) {
    throw std::logic_error("di: '" + TypeName(type) + "' resolved before Build()");
  }
}

void Container::RequireNotBuilt(std::type_index type) const {
  if (built_) throw std::logic_error("di: '" + TypeName(type) + "' bound after Build()");
}

std::string Container::WantedBy() const {
  // Empty when the lookup came from outside any construction or injection.
  if (path_.empty()) return {};
  std::string chain;
  for (std::type_index type : path_) chain += (chain.empty() ? "" : " -> ") + TypeName(type);
  return " (wanted by " + chain + ")";
}

}  // namespace di

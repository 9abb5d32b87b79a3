// The container: bindings declared by installers, each one shared instance reachable
// by its class and, if asked, its interfaces; created eagerly at Build or on first use.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "di/Lazy.h"
#include "di/Lifecycle.h"
#include "di/ResolveError.h"
#include "di/Traits.h"
#include "di/TypeName.h"

namespace di {

class Installer;
template <class T>
class BindingBuilder;

namespace detail {

using Upcast = void* (*)(void*);

struct Binding {
  explicit Binding(std::type_index bound) : type(bound) {}

  std::type_index type;
  bool eager = false;
  // Returns the instance as a pointer to the bound class; fills `owner` when the
  // container is to keep the instance alive.
  std::function<void*(Container&, std::shared_ptr<void>& owner)> make;
  void* instance = nullptr;
  bool resolving = false;
};

struct Contract {
  Binding* binding;
  Upcast cast;
};

struct Injection;

}  // namespace detail

class Container {
 public:
  Container() = default;
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // A single-instance binding reachable as T; the builder adds interfaces, eagerness
  // and the source. Binding the same class twice is an error.
  template <class T>
  BindingBuilder<T> Bind();

  void Install(Installer& installer);

  // Creates the eager bindings in binding order, injects the queued objects, then
  // calls Initialize on the initialisable bindings in binding order.
  void Build();
  bool IsBuilt() const { return built_; }

  // The one instance reachable as T (creating it and its collaborators if needed).
  // Resolve<Container>() is the container itself.
  template <class T>
  T& Resolve();

  // Every instance reachable as I, in binding order; empty when none is.
  template <class I>
  std::vector<I*> ResolveAll();

  // Calls the Construct of an object the container did not create.
  template <class T>
  void Inject(T& object);

  // The same for an object known by its dynamic type, through the injectors of
  // RegisterInjectable. Returns false, doing nothing, for a type without one.
  bool InjectByType(void* object, std::type_index type);

  // Injects the object at Build, before Initialize; at once if already built.
  template <class T>
  void QueueInject(T& object) {
    QueueInjectByType(&object, std::type_index(typeid(T)));
  }
  void QueueInjectByType(void* object, std::type_index type);

  // Passed on by the frame loop; binding order, no allocation.
  void TickAll();
  void FixedTickAll();

 private:
  template <class T>
  friend class BindingBuilder;
  friend struct detail::Injection;

  detail::Binding& AddBinding(std::type_index type);
  void Expose(detail::Binding& binding, std::type_index contract, detail::Upcast cast);
  const detail::Contract& Single(std::type_index type) const;
  void* ResolveOne(std::type_index type);
  void* Instance(detail::Binding& binding);
  void RequireBuilt(std::type_index type) const;
  void RequireNotBuilt(std::type_index type) const;
  std::string WantedBy() const;

  // Names on the current resolution path: bound classes being made and objects
  // being injected. Used for the error messages only.
  struct PathScope {
    PathScope(Container& container, std::type_index type) : owner(container) {
      owner.path_.push_back(type);
    }
    ~PathScope() { owner.path_.pop_back(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;
    Container& owner;
  };

  std::vector<std::unique_ptr<detail::Binding>> bindings_;
  std::unordered_map<std::type_index, std::vector<detail::Contract>> contracts_;
  std::vector<std::type_index> path_;
  std::vector<std::shared_ptr<void>> owned_;  // creation order; released in reverse
  std::vector<std::pair<void*, std::type_index>> queued_;
  std::vector<ITickable*> tickables_;
  std::vector<IFixedTickable*> fixedTickables_;
  bool built_ = false;
};

namespace detail {

// Turns parameter lists into resolved arguments. Arguments are resolved left to
// right (braced initialisation), so creation order follows the declared order.
struct Injection {
  template <class T>
  static T* ResolvePointer(Container& container) {
    return &container.Resolve<T>();
  }

  template <class P>
  static Stored<P> Argument(Container& container) {
    using V = std::remove_cvref_t<P>;
    if constexpr (IsLazy<V>::value) {
      using Target = typename IsLazy<V>::Target;
      if constexpr (!std::is_same_v<Target, Container>) {
        container.Single(std::type_index(typeid(Target)));  // fail at set-up, not at first use
      }
      return V(container, &ResolvePointer<Target>);
    } else if constexpr (IsCollection<V>::value) {
      return container.ResolveAll<typename IsCollection<V>::Element>();
    } else if constexpr (std::is_pointer_v<P>) {
      return &container.Resolve<std::remove_cv_t<std::remove_pointer_t<P>>>();
    } else if constexpr (std::is_lvalue_reference_v<P>) {
      return container.Resolve<std::remove_cvref_t<P>>();
    } else {
      static_assert(kAlwaysFalse<P>,
                    "inject by reference, pointer, di::Lazy<T> or std::vector<I*>");
    }
  }

  template <class T, class... P>
  static std::unique_ptr<T> NewWith(Container& container, Ctor<P...>*) {
    static_assert(std::is_constructible_v<T, Stored<P>...>,
                  "the class's Inject list does not match a constructor");
    std::tuple<Stored<P>...> args{Argument<P>(container)...};
    return std::apply(
        [](auto&&... a) { return std::make_unique<T>(std::forward<decltype(a)>(a)...); },
        std::move(args));
  }

  template <class T>
  static std::unique_ptr<T> New(Container& container) {
    if constexpr (HasCtor<T>) {
      return NewWith<T>(container, static_cast<typename T::Inject*>(nullptr));
    } else {
      return std::make_unique<T>();
    }
  }

  // A qualified call to the Construct that &T::Construct names (declared in C, T
  // itself or a base): no virtual dispatch, and the base chain stays exact.
  template <class C, class T, class... P>
  static void Call(Container& container, T& object, std::tuple<P...>*) {
    std::tuple<Stored<P>...> args{Argument<P>(container)...};
    std::apply([&](auto&&... a) { object.C::Construct(std::forward<decltype(a)>(a)...); },
               std::move(args));
  }

  // The base named by InjectBase first, then the class's own Construct unless it
  // is the one the base chain already called.
  template <class T>
  static void InjectInto(Container& container, T& object) {
    if constexpr (HasInjectBase<T>) {
      using Base = typename T::InjectBase;
      static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                    "InjectBase must name a base class");
      InjectInto<Base>(container, static_cast<Base&>(object));
    }
    if constexpr (HasConstruct<T>) {
      using Traits = MethodTraits<decltype(&T::Construct)>;
      constexpr bool coveredByBase = [] {
        if constexpr (HasInjectBase<T>) {
          return std::is_base_of_v<typename Traits::Class, typename T::InjectBase>;
        } else {
          return false;
        }
      }();
      if constexpr (!coveredByBase) {
        Call<typename Traits::Class>(container, object,
                                     static_cast<typename Traits::Params*>(nullptr));
      }
    }
  }
};

template <class T, class I>
void* UpcastTo(void* object) {
  return static_cast<I*>(static_cast<T*>(object));
}

template <class T>
struct SourceResult;
template <class U>
struct SourceResult<U*> {
  static U* Take(U* result, std::shared_ptr<void>&) { return result; }
};
template <class U>
struct SourceResult<U&> {
  static U* Take(U& result, std::shared_ptr<void>&) { return &result; }
};
template <class U, class D>
struct SourceResult<std::unique_ptr<U, D>> {
  static U* Take(std::unique_ptr<U, D>&& result, std::shared_ptr<void>& owner) {
    U* raw = result.get();
    owner = std::shared_ptr<U>(std::move(result));
    return raw;
  }
};
template <class U>
struct SourceResult<std::shared_ptr<U>> {
  static U* Take(std::shared_ptr<U>&& result, std::shared_ptr<void>& owner) {
    U* raw = result.get();
    owner = std::move(result);
    return raw;
  }
};

}  // namespace detail

// Describes one binding. Every method returns the builder so calls chain:
//   container.Bind<EnemyPool>().WithInterfaces().Eager();
template <class T>
class BindingBuilder {
 public:
  BindingBuilder(Container& container, detail::Binding& binding)
      : container_(container), binding_(binding) {}

  // Also reachable by every contract in T::Interfaces, by the lifecycle interfaces
  // T implements, and by the contracts listed here.
  template <class... Extra>
  BindingBuilder& WithInterfaces() {
    static_assert(detail::HasInterfaces<T> || sizeof...(Extra) > 0 ||
                      std::is_base_of_v<IInitializable, T> || std::is_base_of_v<ITickable, T> ||
                      std::is_base_of_v<IFixedTickable, T>,
                  "nothing to expose: declare T::Interfaces or list the interfaces here");
    if constexpr (detail::HasInterfaces<T>) ExposeList(static_cast<typename T::Interfaces*>(nullptr));
    ExposeList(static_cast<Interfaces<Extra...>*>(nullptr));
    if constexpr (std::is_base_of_v<IInitializable, T>) ExposeAs<IInitializable>();
    if constexpr (std::is_base_of_v<ITickable, T>) ExposeAs<ITickable>();
    if constexpr (std::is_base_of_v<IFixedTickable, T>) ExposeAs<IFixedTickable>();
    return *this;
  }

  // Created while the container is built, in binding order; otherwise on first use.
  BindingBuilder& Eager() {
    binding_.eager = true;
    return *this;
  }

  // A new T from its Inject list (or its default constructor), then its Construct.
  // The default source of every class that can be made this way.
  BindingBuilder& FromNew() {
    binding_.make = [](Container& container, std::shared_ptr<void>& owner) -> void* {
      std::unique_ptr<T> object = detail::Injection::New<T>(container);
      detail::Injection::InjectInto(container, *object);
      T* raw = object.get();
      owner = std::shared_ptr<T>(std::move(object));
      return raw;
    };
    return *this;
  }

  // An object that already exists (found at install time, an installer field).
  // It is used as it is: whoever made it injects it.
  BindingBuilder& FromInstance(T& instance) { return FromInstance(&instance); }
  BindingBuilder& FromInstance(T* instance) {
    if (instance == nullptr) {
      throw ResolveError("no instance given for '" + TypeName<T>() + "'");
    }
    binding_.make = [instance](Container&, std::shared_ptr<void>&) -> void* { return instance; };
    return *this;
  }

  // Calls `source` (taking the container, or nothing) when the instance is needed.
  // It may return T& or T* (not owned) or a unique_ptr/shared_ptr (kept alive by
  // the container). The result is used as it is.
  template <class F>
  BindingBuilder& FromFunction(F source) {
    binding_.make = [source = std::move(source)](Container& container,
                                                 std::shared_ptr<void>& owner) -> void* {
      T* raw = Take(Call(source, container), owner);
      if (raw == nullptr) {
        throw ResolveError("the source of '" + TypeName<T>() + "' gave nothing" +
                           container.WantedBy());
      }
      return raw;
    };
    return *this;
  }

  // The instance is picked from another binding's: `pick(U&)` returns T& or T*.
  template <class U, class F>
  BindingBuilder& FromBinding(F pick) {
    return FromFunction([pick = std::move(pick)](Container& container) -> decltype(auto) {
      return pick(container.Resolve<U>());
    });
  }

 private:
  template <class F>
  static decltype(auto) Call(F& source, Container& container) {
    if constexpr (std::is_invocable_v<F&, Container&>) {
      return source(container);
    } else {
      return source();
    }
  }

  template <class R>
  static T* Take(R&& result, std::shared_ptr<void>& owner) {
    using Held = std::conditional_t<std::is_lvalue_reference_v<R>, R, std::remove_cvref_t<R>>;
    return detail::SourceResult<Held>::Take(std::forward<R>(result), owner);
  }

  template <class I>
  void ExposeAs() {
    static_assert(std::is_base_of_v<I, T>, "a binding can only be exposed as a base class");
    container_.Expose(binding_, std::type_index(typeid(I)), &detail::UpcastTo<T, I>);
  }

  template <class... I>
  void ExposeList(Interfaces<I...>*) {
    (ExposeAs<I>(), ...);
  }

  Container& container_;
  detail::Binding& binding_;
};

template <class T>
BindingBuilder<T> Container::Bind() {
  static_assert(!std::is_same_v<T, Container>, "the container is always bound to itself");
  detail::Binding& binding = AddBinding(std::type_index(typeid(T)));
  Expose(binding, std::type_index(typeid(T)), &detail::UpcastTo<T, T>);
  BindingBuilder<T> builder(*this, binding);
  if constexpr (detail::Creatable<T>) builder.FromNew();
  return builder;
}

template <class T>
T& Container::Resolve() {
  if constexpr (std::is_same_v<T, Container>) {
    return *this;
  } else {
    return *static_cast<T*>(ResolveOne(std::type_index(typeid(T))));
  }
}

template <class I>
std::vector<I*> Container::ResolveAll() {
  const std::type_index type(typeid(I));
  RequireBuilt(type);
  std::vector<I*> all;
  auto found = contracts_.find(type);
  if (found == contracts_.end()) return all;
  // Index loop: creating an instance never adds contracts, but keep it obviously safe.
  for (std::size_t i = 0; i < found->second.size(); ++i) {
    const detail::Contract contract = found->second[i];
    all.push_back(static_cast<I*>(contract.cast(Instance(*contract.binding))));
  }
  return all;
}

template <class T>
void Container::Inject(T& object) {
  static_assert(std::is_class_v<T>, "inject an object, not a pointer");
  PathScope scope(*this, std::type_index(typeid(T)));
  detail::Injection::InjectInto(*this, object);
}

}  // namespace di

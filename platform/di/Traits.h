// Compile-time descriptions a class gives the container: its constructor's
// collaborators, the interfaces it is reachable by, and the Construct it exposes.
#pragma once

#include <concepts>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "di/Lazy.h"

namespace di {

class Container;

// using Inject = di::Ctor<A&, B*, di::Lazy<C>>;  -- the constructor's parameters, in order.
template <class... Params>
struct Ctor {};

// using Interfaces = di::Interfaces<IResettable, IControlFromState>;
template <class... Contracts>
struct Interfaces {};

// using InjectBase = Base;  -- Base's Construct runs first, then this class's own.

namespace detail {

template <class T>
inline constexpr bool kAlwaysFalse = false;

template <class M>
struct MethodTraits;

template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
  using Class = C;
  using Params = std::tuple<A...>;
};

template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> : MethodTraits<R (C::*)(A...)> {};

// Public, not overloaded: an overloaded or hidden Construct is not seen.
template <class T>
concept HasConstruct = requires { &T::Construct; } &&
                       std::is_member_function_pointer_v<decltype(&T::Construct)>;

template <class T>
concept HasCtor = requires { typename T::Inject; };

template <class T>
concept HasInjectBase = requires { typename T::InjectBase; };

template <class T>
concept HasInterfaces = requires { typename T::Interfaces; };

template <class T>
struct IsLazy : std::false_type {};
template <class T>
struct IsLazy<Lazy<T>> : std::true_type {
  using Target = T;
};

template <class T>
struct IsCollection : std::false_type {};
template <class T, class Alloc>
struct IsCollection<std::vector<T*, Alloc>> : std::true_type {
  using Element = T;
};

// What an injected parameter is held as between resolution and the call:
// references and pointers as they are, Lazy and collections by value.
template <class P>
using Stored = std::conditional_t<IsLazy<std::remove_cvref_t<P>>::value ||
                                      IsCollection<std::remove_cvref_t<P>>::value,
                                  std::remove_cvref_t<P>, P>;

template <class T, class CtorList>
struct ConstructibleFrom : std::false_type {};
template <class T, class... P>
struct ConstructibleFrom<T, Ctor<P...>> : std::is_constructible<T, Stored<P>...> {};

// A class the container can make on its own: from its Inject list, or by default.
template <class T>
concept Creatable = !std::is_abstract_v<T> &&
                    (HasCtor<T> || std::is_default_constructible_v<T>);

}  // namespace detail
}  // namespace di

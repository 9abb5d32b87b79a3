// Set-up errors: missing, ambiguous, unsourced and circular bindings, and misuse of
// the build order. Every message names the types involved.
#include <gtest/gtest.h>

#include <functional>

#include "di/Di.h"

namespace {

class IInput {
 public:
  virtual ~IInput() = default;
};
// Joystick and Keyboard both expose IInput, so binding both makes a request for a single IInput
// ambiguous.
class Joystick : public IInput {
 public:
  using Interfaces = di::Interfaces<IInput>;
};
class Keyboard : public IInput {
 public:
  using Interfaces = di::Interfaces<IInput>;
};
class Missing {};
// The middle of the chain Top -> NeedsMissing -> Missing, used to check that an error names the
// requesters and not just the absent type.
class NeedsMissing {
 public:
  using Inject = di::Ctor<Missing&>;
  explicit NeedsMissing(Missing&) {}
};
class Top {
 public:
  using Inject = di::Ctor<NeedsMissing&>;
  explicit Top(NeedsMissing&) {}
};

// A cycle needs forward declarations; they suffice because the classes take each other only by
// reference or pointer.
class CycleB;
// The cycle A -> B -> C -> A uses a different kind of link at each step: a constructor reference
// here, a Construct parameter in CycleB and a constructor pointer in CycleC. None of them may hide
// it.
class CycleA {
 public:
  using Inject = di::Ctor<CycleB&>;
  explicit CycleA(CycleB&) {}
};
class CycleC;
class CycleB {
 public:
  void Construct(CycleC&) {}
};
class CycleC {
 public:
  using Inject = di::Ctor<CycleA*>;
  explicit CycleC(CycleA*) {}
};

// A pure virtual method means the container cannot construct this class, so a plain Bind leaves it
// without a source.
class Abstract {
 public:
  virtual ~Abstract() = default;
  virtual void Run() = 0;
};

// Catches ResolveError only; another exception type passes through and fails the test. The
// fallback text contains none of the expected fragments, so an action that does not throw fails
// the checks too.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const di::ResolveError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(ErrorTest, MessagesNameTheTypesInvolved) {
  // bind sets up the container, act triggers the error, and each fragment in mentions must occur
  // somewhere in the message, in no particular order.
  struct Case {
    const char* name;
    std::function<void(di::Container&)> bind;
    std::function<void(di::Container&)> act;
    std::vector<std::string> mentions;
  };
  const std::vector<Case> cases = {
      {"missing binding",
       [](di::Container&) {},
       [](di::Container& c) { c.Resolve<Missing>(); },
       {"no binding", "Missing"}},
      {"missing collaborator names who wanted it",
       [](di::Container& c) {
         c.Bind<Top>();
         c.Bind<NeedsMissing>();
       },
       [](di::Container& c) { c.Resolve<Top>(); },
       {"no binding for '(anonymous namespace)::Missing'", "wanted by", "Top -> ", "NeedsMissing"}},
      {"ambiguous contract",
       [](di::Container& c) {
         c.Bind<Joystick>().WithInterfaces();
         c.Bind<Keyboard>().WithInterfaces();
       },
       [](di::Container& c) { c.Resolve<IInput>(); },
       {"several bindings", "IInput", "Joystick", "Keyboard"}},
      {"cycle through constructor, Construct and pointer",
       [](di::Container& c) {
         c.Bind<CycleA>();
         c.Bind<CycleB>();
         c.Bind<CycleC>();
       },
       [](di::Container& c) { c.Resolve<CycleA>(); },
       {"resolution cycle", "CycleA -> ", "CycleB -> ", "CycleC -> ", "Lazy"}},
  };
  for (const Case& test : cases) {
    di::Container container;
    test.bind(container);
    // Stands outside MessageOf because it must succeed: these bindings are lazy, and their missing
    // or circular collaborators come to light only in act.
    container.Build();
    const std::string message = MessageOf([&] { test.act(container); });
    for (const std::string& part : test.mentions) {
      EXPECT_NE(message.find(part), std::string::npos)
          << test.name << ": '" << part << "' not in: " << message;
    }
  }
}

TEST(ErrorTest, CycleIsReportedAtBuildForEagerBindings) {
  di::Container container;
  // Being eager, CycleB is resolved during Build, so the path starts there: CycleB -> CycleC ->
  // CycleA -> CycleB.
  container.Bind<CycleB>().Eager();
  container.Bind<CycleC>();
  container.Bind<CycleA>();
  const std::string message = MessageOf([&] { container.Build(); });
  EXPECT_NE(message.find("CycleB -> "), std::string::npos) << message;
  // The closing semicolon pins CycleB as the last name on the path, which shows that it returns to
  // its start.
  EXPECT_NE(message.find("-> (anonymous namespace)::CycleB;"), std::string::npos) << message;
}

TEST(ErrorTest, FailedResolutionLeavesTheContainerUsable) {
  di::Container container;
  container.Bind<Top>();
  container.Bind<NeedsMissing>();
  container.Bind<Joystick>();
  container.Build();
  // Had the first failure left Top marked as being resolved, the second attempt would report a
  // cycle instead of the missing binding.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::string message = MessageOf([&] { container.Resolve<Top>(); });
    EXPECT_NE(message.find("no binding for '(anonymous namespace)::Missing'"), std::string::npos)
        << "attempt " << attempt << ": " << message;  // still missing, not a false cycle
  }
  // A binding outside the failed chain must still resolve; an exception here fails the test.
  container.Resolve<Joystick>();
}

TEST(ErrorTest, BindingWithoutASourceFailsAtBuild) {
  di::Container container;
  // Not eager, yet Build rejects it: a missing source is detected without anyone resolving the
  // class.
  container.Bind<Abstract>();
  const std::string message = MessageOf([&] { container.Build(); });
  EXPECT_NE(message.find("no source for '(anonymous namespace)::Abstract'"), std::string::npos)
      << message;
}

TEST(ErrorTest, BindingTwiceIsAnError) {
  di::Container container;
  container.Bind<Joystick>();
  // The second Bind throws at once, before Build.
  const std::string message = MessageOf([&] { container.Bind<Joystick>(); });
  EXPECT_NE(message.find("Joystick' is bound twice"), std::string::npos) << message;
}

TEST(ErrorTest, BuildOrderMisuseIsALogicError) {
  di::Container container;
  container.Bind<Joystick>();
  EXPECT_THROW(container.Resolve<Joystick>(), std::logic_error);
  container.Build();
  // Keyboard has not been bound before, so this error can only come from binding after Build and
  // not from the duplicate check.
  EXPECT_THROW(container.Bind<Keyboard>(), std::logic_error);
  EXPECT_THROW(container.Build(), std::logic_error);
}

}  // namespace

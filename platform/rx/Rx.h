// Reactive streams for game code: properties, subjects, events, operators, clock streams and
// disposables. Include this first.
//
//   rx::ReactiveProperty<float> health{100.f};
//   health.Pairwise().First([](auto p) { return p.current <= 0; })
//       .Subscribe([&](auto) { Die(); })
//       .AddTo(*this, engine::Lifetime::UntilDisabled);
//   rx::Interval(3.f).Subscribe([&] { Save(); }).AddTo(bag_);
#pragma once

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Scheduler.h"
#include "rx/Subject.h"

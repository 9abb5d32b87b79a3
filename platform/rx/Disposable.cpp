#include "rx/Disposable.h"

namespace rx {

void Disposable::AddTo(engine::Component& component, engine::Lifetime lifetime) && {
    if (!target_) return;
    if (!component.IsAlive()) {
        Dispose();
        return;
    }
    auto held = std::make_shared<Disposable>(std::move(*this));
    component.AddLifetimeListener(lifetime, [held] { held->Dispose(); });
}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        items_ = std::move(other.items_);
    }
    return *this;
}

void CompositeDisposable::Add(Disposable disposable) {
    if (disposable.held()) items_.push_back(std::move(disposable));
}

void CompositeDisposable::Dispose() {
    // Taken out first: an ending subscription may add to this bag or destroy its owner.
    std::vector<Disposable> ending = std::move(items_);
    items_.clear();
    for (auto& d : ending) d.Dispose();
}

}  // namespace rx

// The subscriber list behind subjects, properties, events and the clock streams: calls in
// subscription order and stays sound when callbacks subscribe, dispose or publish again.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "rx/Disposable.h"

namespace rx::detail {

// Rules: a subscriber added during a pass is not called in that pass; one disposed during a pass
// is not called again; storage is only reshaped once no pass is running, so a callback never
// outlives itself. Owned through shared_ptr: subscriptions keep weak links back to it.
template <class Fn>
class ObserverList : public std::enable_shared_from_this<ObserverList<Fn>> {
public:
    struct Node final : DisposeTarget {
        Fn fn;
        std::weak_ptr<ObserverList> owner;
        bool disposed = false;
        bool released = false;

        void Dispose() override {
            if (disposed) return;
            disposed = true;
            if (auto list = owner.lock()) {
                list->NodeDisposed();
            } else if (!released) {
                // No list, so no pass can be running this callback.
                released = true;
                Fn dead = std::move(fn);
                fn = Fn{};
            }
        }
    };

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    std::shared_ptr<Node> Add(Fn fn) {
        auto node = std::make_shared<Node>();
        node->fn = std::move(fn);
        node->owner = this->weak_from_this();
        nodes_.push_back(node);
        ++live_;
        return node;
    }

    // Visits every live subscriber present when the pass began. No allocation.
    template <class Visit>
    void ForEach(Visit&& visit) {
        auto keep = this->shared_from_this();  // a callback may drop the list's owner
        Pass pass(*this);
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node* node = nodes_[i].get();
            if (!node->disposed) visit(*node);
        }
    }

    // Calls one subscriber under the same protection as a pass (first deliveries).
    template <class Visit>
    void VisitOne(Node& node, Visit&& visit) {
        auto keep = this->shared_from_this();
        Pass pass(*this);
        if (!node.disposed) visit(node);
    }

    void DisposeAll() {
        for (auto& n : nodes_) n->disposed = true;
        live_ = 0;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }

    bool HasLive() const { return live_ > 0; }
    std::size_t live() const { return live_; }

private:
    struct Pass {
        ObserverList& list;
        explicit Pass(ObserverList& l) : list(l) { ++list.depth_; }
        ~Pass() {
            if (--list.depth_ == 0 && list.dirty_) list.Compact();
        }
    };

    void NodeDisposed() {
        if (live_ > 0) --live_;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }

    void Compact() {
        ++depth_;  // releasing a callback may dispose others here: they only mark
        while (dirty_) {
            dirty_ = false;
            for (std::size_t i = 0; i < nodes_.size(); ++i) {
                Node& n = *nodes_[i];
                if (n.disposed && !n.released) {
                    n.released = true;
                    Fn dead = std::move(n.fn);
                    n.fn = Fn{};
                }
            }
        }
        // Every disposed node has released its callback, so dropping them runs nothing.
        std::erase_if(nodes_, [](const std::shared_ptr<Node>& n) { return n->disposed; });
        --depth_;
    }

    std::vector<std::shared_ptr<Node>> nodes_;
    std::size_t live_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace rx::detail

#include "ecs/SystemList.h"

namespace ecs {

void SystemList::Init() {
    while (initialised_ < systems_.size()) {
        systems_[initialised_++]->Init();
    }
}

void SystemList::Run() {
    Init();
    // By index: a system may add another while the list runs.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->Run();
    }
    for (const std::uint32_t id : oneFrame_) {
        world_.DelAll(id);
    }
}

}  // namespace ecs

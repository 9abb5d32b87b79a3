// A loose scene trigger: an enemy walking into it raises the split event and the bonus goes.
#pragma once

#include "engine/Component.h"
#include "rx/Subject.h"

class Bonus : public engine::Component {
public:
    static rx::Event<>& OnSplit();

    void OnTriggerEnter(engine::Component& other) override;
};

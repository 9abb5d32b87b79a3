// The coin count on the skill strip: the saved coins plus those of the present run, from the
// same progress values the coin counter reads.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine::ui {
class Label;
}
namespace Infrastructure::Services {
class PersistentProgressService;
}

namespace Infrastructure::Services::SkillScreen {

class SkillScreenCoins : public engine::Component {
public:
    void Construct(PersistentProgressService& persistentProgressService);

    void OnEnable() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    void Refresh();

    engine::Handle<engine::ui::Label> _text;
    PersistentProgressService* _progressService = nullptr;
};

}  // namespace Infrastructure::Services::SkillScreen

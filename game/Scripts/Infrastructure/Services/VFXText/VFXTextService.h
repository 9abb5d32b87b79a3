// Floating numbers over the targets of damage and heals: each kind of number has its own
// template. Created eagerly with the game scene's container.
#pragma once

#include <string>
#include <unordered_map>

#include "di/Di.h"
#include "engine/Math.h"

#include "Scripts/Infrastructure/Services/VFXText/VFXTextContainer.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextType.h"

namespace Infrastructure::Services::VFXText {

class VFXTextService {
public:
    using Inject = di::Ctor<const VFXTextContainer&>;
    using Interfaces = di::Interfaces<>;

    // Takes the container's templates and fills their pools; a template that cannot make a
    // floating number fails here, at start-up.
    explicit VFXTextService(const VFXTextContainer& container);

    void PrewarmPool();
    // A number showing `value` at the world `position`, in the look of `type`;
    // std::out_of_range for a kind the container has no template for.
    void ShowText(VFXTextType type, engine::Vec3 position, float value);

private:
    // Template paths by kind.
    std::unordered_map<VFXTextType, std::string> _vfxText;
};

}  // namespace Infrastructure::Services::VFXText

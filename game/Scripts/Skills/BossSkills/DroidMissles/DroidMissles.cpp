/*
 * Fires a series of homing missiles from two sockets in turn. Activate looks the sockets up if
 * either is missing, launches both, then spawns one missile per gap with the damage, the hero as
 * target and the projectiles parent. From there each missile steers itself.
 */
#include "Scripts/Skills/BossSkills/DroidMissles/DroidMissles.h"

#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/DroidMissles/DroidMissle.h"
#include "Scripts/Skills/BossSkills/DroidMissles/StartDroidRocketSocket.h"

namespace Skills::BossSkills::DroidMissles {

ENGINE_REGISTER_COMPONENT(DroidMissles, "DroidMissles");

void DroidMissles::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_droidMissile", _droidMissile);
}

void DroidMissles::InitializeStartSockets() {
    std::vector<StartDroidRocketSocket*> sockets;
    Boss().object().GetComponentsInChildren(sockets, true);
    if (sockets.size() < 2) {
        // Emptied before the wider search, so a single socket found on the boss isn't listed
        // twice.
        sockets.clear();
        engine::Runtime::Current().scene().FindAll(sockets);
    }
    // Two are needed to alternate; with fewer, both handles stay as they were.
    if (sockets.size() < 2) return;
    _rocketStartPoint0 = engine::Handle<StartDroidRocketSocket>(sockets[0]);
    _rocketStartPoint1 = engine::Handle<StartDroidRocketSocket>(sockets[1]);
}

engine::Routine DroidMissles::Activate() {
    if (!_rocketStartPoint0 || !_rocketStartPoint1) InitializeStartSockets();
    if (StartDroidRocketSocket* socket = _rocketStartPoint0.get()) socket->Launch();
    if (StartDroidRocketSocket* socket = _rocketStartPoint1.get()) socket->Launch();
    for (int i = 0; i < ProjectileCount(); ++i) {
        ++_switcher;
        // Odd counts use socket 1 and even ones socket 0. The counter isn't reset here, so after a
        // turn of 3 missiles the next turn opens with the other socket.
        StartDroidRocketSocket* socket = (_switcher % 2 == 1 ? _rocketStartPoint1 : _rocketStartPoint0).get();
        if (socket != nullptr) {
            _pointOfRocket = engine::Handle<engine::Transform>(&socket->transform());
            engine::InstantiateArgs args;
            args.position = socket->transform().position();
            args.rotation = engine::LookRotation(socket->transform().forward());
            // Spawned under the socket, so the missile is carried along with the boss until it
            // starts to steer and changes parent.
            args.parent = &socket->transform();
            BossSkillObject::Create<DroidMissle>(_droidMissile, args, life(), "DroidMissles", "_droidMissile")
                .SetMissleParameters(ResultDamage(), PlayerTransform, Parent);
        }
        // Waited even when the socket is missing, so the turn takes the same time with or without
        // missiles.
        co_await engine::WaitSeconds(GapSeconds);
    }
}

}  // namespace Skills::BossSkills::DroidMissles

#include "OneShotBurst.h"

#include "core/Action.h"
#include "media/ParticleSystem.h"

using namespace engine;

ParticleSystem* addOneShotBurst(Node& parent, const std::string& file, int z, ParticleSystem** last) {
    ParticleSystem* p = parent.addChild(ParticleSystem::create(file), z);
    p->setAutoRemoveOnFinish(true);
    // A timed file stops by itself; one that emits nothing never does (nor does an endless one).
    if (p->emissionRate() <= 0)
        p->stopSystem();
    else if (p->duration() < 0)
        p->runAction(
            Sequence::create(DelayTime::create(kEndlessBurstEmit), CallFunc::create([p] { p->stopSystem(); })));
    if (last) {
        *last = p;
        p->setOnRemovedWhenFinished([p, last] {
            if (*last == p) *last = nullptr;
        });
    }
    return p;
}

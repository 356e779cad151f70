#include "OneShotBurst.h"

#include "core/Action.h"
#include "media/ParticleSystem.h"

using namespace engine;

ParticleSystem* addOneShotBurst(Node& parent, const std::string& file, int z, ParticleSystem** last) {
    ParticleSystem* p = parent.addChild(ParticleSystem::create(file), z);
    p->setAutoRemoveOnFinish(true);
    // Stopped by hand too: a file that emits nothing never stops by itself.
    const float emit = p->duration() >= 0 ? p->duration() : kEndlessBurstEmit;
    p->runAction(Sequence::create(DelayTime::create(emit), CallFunc::create([p] { p->stopSystem(); })));
    if (last) {
        *last = p;
        p->setOnRemovedWhenFinished([p, last] {
            if (*last == p) *last = nullptr;
        });
    }
    return p;
}

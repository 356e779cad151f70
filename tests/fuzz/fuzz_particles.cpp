// Particle files come from the resources folder, which a damaged install can fill with anything.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/ParticleSystem.h"
#include "FuzzQuiet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto p = engine::ParticleSystem::createWithData(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.plist");
    if (p)
        for (int i = 0; i < 5; ++i) p->update(0.1f);
    return 0;
}

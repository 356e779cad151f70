#include "render/TargetRenderer.h"

namespace engine {

namespace {
TargetRenderer* g_current = nullptr;
}

TargetRenderer::TargetRenderer() {
    if (!g_current) g_current = this;
}

TargetRenderer::~TargetRenderer() {
    if (g_current == this) g_current = nullptr;
}

TargetRenderer* TargetRenderer::current() { return g_current; }
void TargetRenderer::makeCurrent() { g_current = this; }

void TargetRenderer::giveUpCurrent() {
    if (g_current == this) g_current = nullptr;
}

}  // namespace engine

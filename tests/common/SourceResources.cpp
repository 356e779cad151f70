// Test and benchmark programs read the source tree's pictures unless a test points elsewhere.
#include "platform/Platform.h"

namespace {
const bool kSourceResources = (engine::platform::setResourceDir(VP_RESOURCES), true);
}  // namespace

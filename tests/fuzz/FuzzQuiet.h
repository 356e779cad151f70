#pragma once
// Every fuzz target runs for hours: no log lines, and no in-memory trace record (it keeps every event,
// which grows without bound). libFuzzer calls this once before the first input.
#include "core/Log.h"
#include "core/Trace.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogEnabled(false);
    engine::Trace::instance().setRecording(false);
    return 0;
}

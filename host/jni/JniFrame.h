#pragma once
// What the JNI library adds to the shared bridge: it draws every frame with GLES2 on the host's current
// context, takes the folders and the language from the host, and sends its log lines where the host says.
#include <jni.h>

namespace jniframe {

void setVm(JavaVM* vm);
// The renderer-initialised entry point: false (a Java exception pending, one log line) when the resources
// folder is missing. The host's context is taken as new.
bool init(JNIEnv* env, int width, int height);
// One frame, drawn on whatever context is current (nothing drawn without a usable one).
void render();

}  // namespace jniframe

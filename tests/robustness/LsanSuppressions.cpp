// Mesa's software OpenGL keeps a few allocations for the life of the process; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\n"
           "leak:libdbus-1.so\nleak:libX11.so\n";
}

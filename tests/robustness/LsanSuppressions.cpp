// Mesa's software OpenGL keeps a few allocations for the life of the process; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\n"
           "leak:libdbus-1.so\nleak:libX11.so\n";
}

// Mesa's drivers are loaded with dynamic TLS blocks that the sanitizer's __tls_get_addr tracking records
// wrongly; the leak check at exit then reads a bogus block and dies now and then. None of our own data lives
// in dynamic TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

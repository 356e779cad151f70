// SDL's audio calls these emscripten helpers from its inline JavaScript, where the linker cannot see them;
// emscripten's own SDL port would list them. A call to vp_sdl_helpers at start brings them in.
mergeInto(LibraryManager.library, {
  vp_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  vp_sdl_helpers: function () {},
});

// Emscripten library helpers that SDL's browser audio calls and that a build with SDL from
// Emscripten's own ports would pull in by itself: named here, included by the link
// (-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[tsumugi_sdl_helpers]).
mergeInto(LibraryManager.library, {
  tsumugi_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  tsumugi_sdl_helpers: function () {},
});

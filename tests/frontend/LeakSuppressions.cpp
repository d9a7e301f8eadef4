// SDL keeps a small block of its sound-driver set-up for the life of the process; the sanitizer build
// must not count that against the game.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n";
}

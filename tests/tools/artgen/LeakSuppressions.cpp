// fontconfig keeps the fonts cairo looked up (the emoji face among them) until the process
// ends; under LeakSanitizer those caches are not the painters' leaks.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// Fontconfig keeps its font caches until the process ends; in sanitised
// builds the leak checker would report them after every drawn label.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

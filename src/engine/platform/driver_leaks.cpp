/// Read by the leak checker in sanitized builds. The graphics driver keeps a few tables to the end, and it is the only
/// module that is unloaded before the check, which is why it has no name there.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}

/// Those expected leaks are not worth a report either: tools end with a line of figures that must stay the last.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

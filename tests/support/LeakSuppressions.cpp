// The sanitizer build's leak report leaves out what the system's message-bus library, which the window
// build's SDL starts, keeps until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

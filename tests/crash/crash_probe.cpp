// crash_probe.exe [--without-filter]: writes through a null pointer and nothing handles it.
// With the test programs' crash exit (linked in, as in every test program) it must end at once
// with the code; --without-filter removes that first, to check the prefix's own answer to a crash.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--without-filter") == 0)
        SetUnhandledExceptionFilter(nullptr);
    std::printf("faulting now\n");
    std::fflush(stdout);
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
    std::printf("the write through a null pointer did not fault\n");
    return 0;
}

// The Win32 tests run in OLE's single-threaded apartment, as the plug-in's host thread does.
#include <ole2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (FAILED(::OleInitialize(nullptr))) {
        std::fprintf(stderr, "OleInitialize failed\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    ::OleUninitialize();
    return result;
}

// Wine takes the ANSI code page from the Unix locale; everything the tests
// check about code page 932 assumes the system runs with it.
#include <windows.h>

#include <cstdio>

int main() {
    const UINT codePage = GetACP();
    std::printf("%u\n", codePage);
    return codePage == 932 ? 0 : 1;
}

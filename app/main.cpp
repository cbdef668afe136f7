// Entry point of the yarvel executable; the launcher is being built up.
#include <cstdio>

int main() {
    std::puts("yarvel: the launcher is not built yet");
    return 1;
}

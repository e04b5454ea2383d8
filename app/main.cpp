#include <cstdio>

int main() {
    std::puts("zumzum: the platform core and foundation are being built; there is no playable game yet.");
    return 0;
}

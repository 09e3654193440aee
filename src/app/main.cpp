#include "core/Engine.h"

int main() {
    lp::Engine engine;
    engine.Run(1);
    return 0;
}

// The game in a browser page. The page calls main with the start time, in seconds since
// 1970, once the game's font is in place beside it.
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "game/turn_loop.h"
#include "hosts/web/web_host.h"
#include "pc/machine.h"

int main(int argc, char** argv) {
    const std::int64_t start = argc > 1 ? std::strtoll(argv[1], nullptr, 10) : std::time(nullptr);
    web::WebHost host(start);
    const int status = pc::run_machine(host, kronobal::run_game);
    host.show();
    return status;
}

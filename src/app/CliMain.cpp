// xinjing-cli: the program's scoring and data functions without windows.

#include <cstring>
#include <iostream>

#include "catalogue/Catalogue.h"

namespace {

void usage() {
    std::cerr << "usage: xinjing-cli [--db FILE] [--key KEY] tests\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && !std::strcmp(argv[1], "tests")) {
        for (const auto& entry : xj::catalogue())
            std::cout << entry.id << '\t' << entry.name << '\t' << entry.itemCount << '\n';
        return 0;
    }
    usage();
    return 2;
}

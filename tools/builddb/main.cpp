// Builds the program's database from the content sources.
//   xinjing-build-db --content DIR --out FILE [--key KEY]

#include <cstring>
#include <iostream>

#include "ContentBuilder.h"
#include "settings/AppConfig.h"
#include "store/Database.h"

// Reads --content, --out and an optional --key as flag and value pairs, a later repeat winning and
// unknown flags skipped, with the key defaulting to kDefaultDatabaseKey; it then runs
// buildDatabase and exits 2 with usage text if content or out is missing, 1 with the exception's
// message if the build throws, otherwise 0.
int main(int argc, char** argv) {
    std::string contentDir, outFile, key = xj::kDefaultDatabaseKey;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--content"))
            contentDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            outFile = argv[i + 1];
        else if (!std::strcmp(argv[i], "--key"))
            key = argv[i + 1];
    }
    if (contentDir.empty() || outFile.empty()) {
        std::cerr << "usage: xinjing-build-db --content DIR --out FILE [--key KEY]\n";
        return 2;
    }
    try {
        xj::content::buildDatabase(contentDir, outFile, key);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

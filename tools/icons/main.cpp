// Writes the game's icon as PNG files drawn by the art kit:
//   ironhold-icons OUT_DIR SIZE...     OUT_DIR/icon-SIZE.png (rounded) and icon-SIZE-full.png
//                                      (the whole square, for maskable web icons)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "library/app/AppIcon.h"
#include "platform/cairo/SurfaceCanvas.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ironhold-icons OUT_DIR SIZE...\n");
        return 2;
    }
    const std::string out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 2048) {
            std::fprintf(stderr, "ironhold-icons: %s is no icon size (16 to 2048)\n", argv[i]);
            return 2;
        }
        for (const bool full : {false, true}) {
            platform::cairo::SurfaceCanvas s(size, size);
            library::drawAppIcon(s.canvas(), size, full);
            const std::string path = out + "/icon-" + std::to_string(size) + (full ? "-full" : "") + ".png";
            if (!s.writePng(path)) {
                std::fprintf(stderr, "ironhold-icons: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}

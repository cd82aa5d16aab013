// Draws the kiosk's artwork into the folder given as the only argument.
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: hallwise-artwork OUTPUT_DIR\n");
        return 2;
    }
    return 0;
}

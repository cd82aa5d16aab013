#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::fputs("usage: hallwise-admin COMMAND ...\n", stderr);
    return 2;
}

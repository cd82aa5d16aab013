/*
 * Runs AdminTool over a curl transport with the arguments after the program name, and exits with
 * its code.
 */
#include "AdminTool.h"
#include "CurlTransport.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    hallwise::CurlTransport transport;
    hallwise::AdminTool tool(transport, std::cout, std::cerr);
    return tool.run(app.arguments().mid(1));
}

/*
 * Starts the services simulator from the command line: an option error exits 2, help prints usage
 * and exits 0, and a failed start exits 1. After a successful start it reports each host role's
 * base URL on standard error. With printSite it also writes the site configuration as one flushed
 * line on standard output, which is the line DemoServices waits for.
 */
#include "ServicesApp.h"
#include "ServicesOptions.h"

#include <csignal>
#include <iostream>
#include <pthread.h>

// hallwise-services: runs the simulator until SIGTERM or SIGINT, then stops its servers and exits 0.
int main(int argc, char** argv) {
    using namespace hallwise::services;
    auto parsed = ServicesOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "hallwise-services: " << *error << "\n" << ServicesOptions::usage();
        return 2;
    }
    const auto& options = std::get<ServicesOptions>(parsed);
    if (options.help) {
        std::cout << ServicesOptions::usage();
        return 0;
    }

    if (!ServicesOptions::isLoopbackAddress(options.listenAddress)) {
        std::cerr << "hallwise-services: warning: listening on " << options.listenAddress
                  << ", beyond this machine: anyone who reaches it can post to every page and upload\n";
    }

    // Block the stop signals in every thread (the servers' threads inherit the mask) and take them here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // The mask is set before ServicesApp exists, so no thread it starts can take a stop signal
    // ahead of the sigwait below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ServicesApp app(options);
    if (const auto error = app.start()) {
        std::cerr << "hallwise-services: " << *error << "\n";
        return 1;
    }
    std::cerr << "hallwise-services: ready, data in " << options.dataDir.string() << "\n";
    for (const auto role : hallwise::allHostRoles) {
        std::cerr << "hallwise-services: ready " << hallwise::hostRoleSettingsKey(role) << " "
                  << app.server().baseUrl(role) << "\n";
    }
    if (options.printSite) {
        std::cout << app.server().siteConfiguration() << std::endl;
    }

    int received = 0;
    // Blocks until SIGTERM or SIGINT arrives; which of the two arrived does not matter.
    sigwait(&stopSignals, &received);
    std::cerr << "hallwise-services: stopping\n";
    app.stop();
    return 0;
}

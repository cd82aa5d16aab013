#pragma once

#include <QStringList>

#include <iosfwd>

namespace hallwise {

class SettingsStore;
class Transport;

/// The installer's command-line tool: reads JSON files, edits a kiosk's settings, sends one form post,
/// synchronises a kiosk's content with the hotel's servers.
/// Exit codes: 0 done, 1 the command failed (bad JSON, absent key, transport error, a host not reached),
/// 2 bad arguments.
class AdminTool {
public:
    AdminTool(Transport& transport, std::ostream& out, std::ostream& err);

    int run(const QStringList& arguments);

private:
    int json(const QStringList& args);
    int settings(const QStringList& args);
    int importSettings(SettingsStore& store, const QString& path);
    int post(const QStringList& args);
    int sync(const QStringList& args);
    int usage();

    Transport& m_transport;
    std::ostream& m_out;
    std::ostream& m_err;
};

} // namespace hallwise

/*
 * Implements the admin tool's commands. run() picks one by its first argument, and each handler
 * checks its own arguments, falling back to usage() with exit code 2. json parses a JSON file and
 * writes it back out, settings opens a kiosk's SettingsStore in a data folder, and post sends one
 * form through the given Transport. sync builds a full KioskContext to compare, and on request
 * apply, the servers' content. Results go to the out stream and diagnostics to the err stream
 * given to the constructor.
 */
#include "AdminTool.h"

#include "net/SiteConfiguration.h"

#include "KioskContext.h"
#include "forms/FormField.h"
#include "foundation/OwnerOnly.h"
#include "menu/AutoData.h"
#include "menu/ContentSync.h"
#include "net/ServerConnection.h"
#include "settings/SettingsStore.h"
#include "json/JsonConvenience.h"
#include "json/LumJSON.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ostream>

namespace hallwise {

namespace {

// Printed to err on any argument error; each form listed here matches the argument checks in its
// handler.
constexpr const char* usageText =
    "usage: hallwise-admin json FILE\n"
    "       hallwise-admin settings --data-dir DIR list\n"
    "       hallwise-admin settings --data-dir DIR get KEY\n"
    "       hallwise-admin settings --data-dir DIR set KEY VALUE\n"
    "       hallwise-admin settings --data-dir DIR remove KEY\n"
    "       hallwise-admin settings --data-dir DIR import FILE   (a JSON object of texts, e.g. a site)\n"
    "       hallwise-admin post URL [name=value | name=@file] ...\n"
    "       hallwise-admin sync --data-dir DIR [--resources DIR] [--apply]\n";

// Nothing when the file cannot be opened; an empty file gives an empty text.
std::optional<std::string> readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    return bytes.toStdString();
}

// "name=value" is a text field, "name=@path" a file field named after the file's base name.
std::optional<FormField> parseFieldArgument(const QString& argument, std::ostream& err) {
    qsizetype eq = argument.indexOf('=');
    // indexOf gives -1 without '=' and 0 for "=value", so both a missing name and an empty name
    // are refused.
    if (eq <= 0)
        return std::nullopt;
    std::string name = argument.left(eq).toStdString();
    QString value = argument.mid(eq + 1);
    if (!value.startsWith('@'))
        return FormField::text(name, value.toStdString());
    QString path = value.mid(1);
    auto bytes = readWholeFile(path);
    if (!bytes) {
        err << "cannot read " << path.toStdString() << "\n";
        return std::nullopt;
    }
    // Example: "doc=@/tmp/bill.pdf" gives a file field named doc whose file name is bill.pdf.
    return FormField::file(name, QFileInfo(path).fileName().toStdString(), *bytes);
}

// Text as it is; any other value as JSON; bytes, which JSON cannot hold, as base64 after "base64:".
std::string printable(const Value& value) {
    if (const std::string* text = value.asString())
        return *text;
    if (value.isBytes())
        return "base64:" + QByteArray::fromStdString(value.toBytes().data).toBase64().toStdString();
    return JSONFragment(value).value_or(std::string());
}

// --resources, else $HALLWISE_RESOURCES, else the installed resources beside the tool, else the source
// tree's.
QString resourcesFolder(const QString& option) {
    if (!option.isEmpty())
        return option;
    const QString fromEnvironment = qEnvironmentVariable("HALLWISE_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/hallwise/resources";
    // applicationDirPath needs an application object, so without one the installed folder is not
    // tried.
    if (QCoreApplication::instance() && QFileInfo(installed).isDir())
        return installed;
    // This last choice is returned without checking that the folder exists; sync checks it.
    return QStringLiteral(HALLWISE_SOURCE_RESOURCES);
}

// Joins the kinds' names with ", "; an empty list gives "nothing".
std::string kindList(const std::vector<ContentKind>& kinds) {
    std::string text;
    for (ContentKind kind : kinds)
        text += (text.empty() ? "" : ", ") + std::string(contentKindName(kind));
    return text.empty() ? "nothing" : text;
}

void printSyncReport(const ContentSync::Report& report, std::ostream& out) {
    out << "never downloaded: " << (report.neverDownloaded ? "yes" : "no") << "\n";
    if (report.newer.empty())
        out << "newer: nothing\n";
    for (const ContentSync::Found& found : report.newer)
        out << "newer: " << contentKindName(found.kind) << " (UpdateTime " << found.updateTime << ")\n";
    if (!report.unanswered.empty())
        out << "no answer: " << kindList(report.unanswered) << "\n";
    // Without an update run there are no update figures to print, and the hint appears only when
    // something newer was found.
    if (!report.updateRan) {
        if (!report.newer.empty())
            out << "not applied: the kiosk has downloaded before (use --apply)\n";
        return;
    }
    const ContentUpdater::UpdateSummary& update = report.update;
    out << "applied: " << kindList(update.applied) << "\n";
    out << "pictures: " << update.picturesFetched << " fetched, " << update.picturesFailed << " failed ("
        << update.picturesUnanswered << " without answer), " << update.picturesRefused << " names refused\n";
}

} // namespace

AdminTool::AdminTool(Transport& transport, std::ostream& out, std::ostream& err)
    : m_transport(transport)
    , m_out(out)
    , m_err(err) {}

// The first argument names the command and the rest goes to its handler; an empty or unknown
// command gets the usage text.
int AdminTool::run(const QStringList& arguments) {
    if (arguments.isEmpty())
        return usage();
    const QString command = arguments.first();
    const QStringList rest = arguments.mid(1);
    if (command == "json")
        return json(rest);
    if (command == "settings")
        return settings(rest);
    if (command == "post")
        return post(rest);
    if (command == "sync")
        return sync(rest);
    return usage();
}

int AdminTool::usage() {
    m_err << usageText;
    return 2;
}

int AdminTool::json(const QStringList& args) {
    if (args.size() != 1)
        return usage();
    auto text = readWholeFile(args.first());
    if (!text) {
        m_err << "cannot read " << args.first().toStdString() << "\n";
        return 1;
    }
    LumJSON json;
    // Succeeds only when the text both parses and writes back out; either failure prints the
    // parser's error trace.
    if (auto value = json.objectWithString(*text)) {
        if (auto written = json.stringWithObject(*value)) {
            m_out << *written << "\n";
            return 0;
        }
    }
    for (const JsonError& error : json.errorTrace())
        m_err << error.toString() << "\n";
    return 1;
}

int AdminTool::settings(const QStringList& args) {
    if (args.size() < 3 || args[0] != "--data-dir")
        return usage();
    const QString dataDir = args[1];
    const QString action = args[2];
    const QStringList operands = args.mid(3);
    // list takes no operand, get, remove and import take one, and set takes a key and a value;
    // anything else fails this check.
    const bool arityOk =
        (action == "list" && operands.isEmpty()) ||
        ((action == "get" || action == "remove" || action == "import") && operands.size() == 1) ||
        (action == "set" && operands.size() == 2);
    if (!arityOk)
        return usage();
    // Writing sets up a new kiosk's folder, as the kiosk and sync do; reading needs one that exists.
    const bool writes = action == "set" || action == "import";
    // Writes create the data folder when needed, while list, get and remove refuse a folder that
    // does not exist instead of making an empty one.
    if (writes && !OwnerOnly::makeFolder(dataDir)) {
        m_err << "cannot create the data folder: " << dataDir.toStdString() << "\n";
        return 1;
    }
    if (!writes && !QDir(dataDir).exists()) {
        m_err << "no such data folder: " << dataDir.toStdString() << "\n";
        return 1;
    }
    SettingsStore store(dataDir);
    if (action == "list") {
        for (const auto& [key, value] : store.persistentDictionary())
            m_out << key << " = " << printable(value) << "\n";
        return 0;
    }
    if (action == "import")
        return importSettings(store, operands[0]);
    const std::string key = operands[0].toStdString();
    // set always stores the value as text, whatever it looks like.
    if (action == "set")
        return store.setObject(Value(operands[1].toStdString()), key) ? 0 : 1;
    // Both get and remove look the key up first, so removing an absent key reports "no setting"
    // and exits 1.
    auto value = store.objectForKey(key);
    if (!value) {
        m_err << "no setting " << key << "\n";
        return 1;
    }
    if (action == "remove")
        return store.removeObject(key) ? 0 : 1;
    m_out << printable(*value) << "\n";
    return 0;
}

// Stores every text of a JSON object (the site configuration the simulator prints, for instance).
int AdminTool::importSettings(SettingsStore& store, const QString& path) {
    auto text = readWholeFile(path);
    // An unreadable file is passed on as empty bytes, so the reason printed is the one
    // SiteConfiguration::apply gives for them.
    auto outcome = SiteConfiguration::apply(store, text ? QByteArray::fromStdString(*text) : QByteArray());
    if (auto* reason = std::get_if<std::string>(&outcome)) {
        m_err << *reason << ": " << path.toStdString() << "\n";
        return 1;
    }
    return 0;
}

int AdminTool::post(const QStringList& args) {
    if (args.isEmpty())
        return usage();
    std::vector<FormField> fields;
    // The first argument is the URL. Every later one must parse as a field, and a single bad one
    // turns the whole command into a usage error.
    for (const QString& argument : args.mid(1)) {
        auto field = parseFieldArgument(argument, m_err);
        if (!field)
            return usage();
        fields.push_back(std::move(*field));
    }
    // The HostDirectory given here answers nothing for every name it is asked about.
    ServerConnection connection(m_transport, HostDirectory([](std::string_view) { return std::nullopt; }));
    auto answer = connection.postFormTo(args.first().toStdString(), fields);
    if (!answer) {
        m_err << "transport error: " << answer.failure().message << "\n";
        return 1;
    }
    m_out << answer.value();
    // A final newline is added only when the answer lacks one, so an empty answer prints nothing
    // at all.
    if (!answer.value().empty() && answer.value().back() != '\n')
        m_out << "\n";
    return 0;
}

} // namespace hallwise

namespace hallwise {

int AdminTool::sync(const QStringList& args) {
    QString dataDir;
    QString resourcesOption;
    bool apply = false;
    // Options may come in any order. --data-dir or --resources without a following value, and any
    // other word, are usage errors.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--data-dir" && hasValue)
            dataDir = args[++i];
        else if (args[i] == "--resources" && hasValue)
            resourcesOption = args[++i];
        else if (args[i] == "--apply")
            apply = true;
        else
            return usage();
    }
    if (dataDir.isEmpty())
        return usage();
    const QString resources = resourcesFolder(resourcesOption);
    // The folder is checked here because resourcesFolder returns its last choice without looking
    // at it.
    if (!QFileInfo(resources).isDir()) {
        m_err << "no resources folder: " << resources.toStdString() << "\n";
        return 1;
    }
    KioskContext kiosk(dataDir, resources, m_transport);
    // The navigation menu is set up on the context before AutoData and ContentSync are built from
    // it.
    kiosk.navMenu().setupNavMenu();
    const AutoData autoData(kiosk.connection(), kiosk.identity());
    const ContentSync::Report report = ContentSync(kiosk.updater(), autoData, kiosk.identity()).run(apply);
    printSyncReport(report, m_out);
    // The report is printed in full first; an unreachable host still makes the exit code 1.
    if (report.hostUnreachable()) {
        m_err << "a host could not be reached\n";
        return 1;
    }
    return 0;
}

} // namespace hallwise

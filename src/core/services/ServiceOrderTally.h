#pragma once

#include "foundation/Value.h"

#include <QString>
#include <QStringList>

namespace hallwise {

/// Counts the bridge's answers to one housekeeping send back in, whatever order they come in: the orders
/// still unanswered (`serviceCount`) and the services whose orders failed (`strServiceError`), one line
/// each, when the answer names the order by its issue id. An answer's text (the bridge page's name) is no
/// message for a guest and is left out.
class ServiceOrderTally {
public:
    /// The services in list order; issue id i + 1 is the service of row i.
    explicit ServiceOrderTally(QStringList arrayServices);

    /// A new send: nothing out, no errors.
    void start();
    void orderSent() { ++m_serviceCount; }
    /// One answer (`ReponderCode`, `ReponderWhat`); true when it was the last one outstanding. An answer
    /// while none is outstanding is ignored.
    bool answerArrived(const Dictionary& answer);

    int serviceCount() const { return m_serviceCount; }
    const QString& strServiceError() const { return m_strServiceError; }
    /// Whether an answer of this send reported a failure (also one whose error has no text).
    bool anyFailed() const { return m_failures > 0; }

private:
    void addError(const Value& what);

    QStringList m_arrayServices;
    int m_serviceCount = 0;
    int m_failures = 0;
    QString m_strServiceError;
};

} // namespace hallwise

#include "services/ServiceOrderTally.h"

#include "foundation/TextConversion.h"
#include "services/HotsosWebService.h"

namespace hallwise {

ServiceOrderTally::ServiceOrderTally(QStringList arrayServices)
    : m_arrayServices(std::move(arrayServices)) {}

void ServiceOrderTally::start() {
    m_serviceCount = 0;
    m_failures = 0;
    m_strServiceError.clear();
}

bool ServiceOrderTally::answerArrived(const Dictionary& answer) {
    if (m_serviceCount == 0)
        return false;
    --m_serviceCount;
    if (TextConversion::integerOf(answer["ReponderCode"]) != HotsosWebService::codeAnswered) {
        ++m_failures;
        addError(answer["ReponderWhat"]);
    }
    return m_serviceCount == 0;
}

void ServiceOrderTally::addError(const Value& what) {
    if (what.isDictionary()) {
        // An issue id that names no service of the list adds no line; the order still counts as failed.
        const qsizetype row = TextConversion::integerOf(what["issueId"]) - 1;
        if (row < 0 || row >= m_arrayServices.size())
            return;
        if (!m_strServiceError.isEmpty())
            m_strServiceError += QLatin1Char('\n');
        m_strServiceError += m_arrayServices.at(row);
    }
    // A text is the bridge page's name: it goes to the log, never to the guest.
}

} // namespace hallwise

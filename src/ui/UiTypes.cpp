#include "UiTypes.h"

#include "FlowCoverItem.h"

#include <QtQml>

namespace hallwise::UiTypes {

void registerAll() {
    qmlRegisterType<FlowCoverItem>("Hallwise", 1, 0, "FlowCoverItem");
    qmlRegisterAnonymousType<FlowCoverHandle>("Hallwise", 1);
}

} // namespace hallwise::UiTypes

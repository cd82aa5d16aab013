#include "UiTypes.h"

#include "FlowCoverItem.h"
#include "PatternTextItem.h"

#include <QtQml>

namespace hallwise::UiTypes {

void registerAll() {
    qmlRegisterType<FlowCoverItem>("Hallwise", 1, 0, "FlowCoverItem");
    qmlRegisterType<PatternTextItem>("Hallwise", 1, 0, "PatternText");
    qmlRegisterAnonymousType<FlowCoverHandle>("Hallwise", 1);
}

} // namespace hallwise::UiTypes

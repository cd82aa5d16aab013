#pragma once

#include "menu/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "services/HotsosWebService.h"

#include <vector>

namespace hallwise {

/// The feature screens the kiosk can open, one registration each, made over one screen context. It owns
/// what the screens share beyond the context (the service-order bridge) and must outlive every screen it
/// makes.
class FeatureScreenCatalog {
public:
    explicit FeatureScreenCatalog(ScreenContext context);

    std::vector<FeatureScreen> screens();

private:
    FeatureScreen houseClean();
    FeatureScreen bellDesk();
    FeatureScreen serviceStatus();
    FeatureScreen diningStatus();

    ScreenContext m_context;
    HotsosWebService m_bridge;
};

} // namespace hallwise

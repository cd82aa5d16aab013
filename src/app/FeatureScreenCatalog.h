#pragma once

#include "QtFoodTileMaker.h"
#include "foundation/ContentStore.h"
#include "menu/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "services/HotsosWebService.h"

#include <vector>

namespace hallwise {

class ApplicationBundle;

/// The feature screens the kiosk can open, one registration each, made over one screen context. It owns
/// what the screens share beyond the context (the service-order bridge, the built-in pictures and the food
/// tile maker) and must outlive every screen it makes.
class FeatureScreenCatalog {
public:
    /// The bundle's resources give the built-in pictures; the codec reads them.
    FeatureScreenCatalog(ScreenContext context, const ApplicationBundle& bundle, const ImageCodec& codec);

    std::vector<FeatureScreen> screens();

private:
    FeatureScreen houseClean();
    FeatureScreen bellDesk();
    FeatureScreen serviceStatus();
    FeatureScreen diningStatus();
    FeatureScreen dining();
    FeatureScreen roomUpgrade();
    FeatureScreen remotePrint();

    ScreenContext m_context;
    HotsosWebService m_bridge;
    ContentStore m_resources;
    QtFoodTileMaker m_foodTiles;
};

} // namespace hallwise

#pragma once

namespace hallwise::UiTypes {

/// Registers the C++ items of the kiosk's interface files with QML (module "Hallwise" 1.0).
void registerAll();

} // namespace hallwise::UiTypes

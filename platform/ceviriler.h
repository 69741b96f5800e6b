#pragma once

namespace platform {

// Installs Qt's own Turkish translations (standard dialogs, their buttons and texts) from the
// translations installed with Qt, into the running application. False when they are missing:
// the program then goes on with Qt's English texts.
bool qtCevirileriniYukle();

} // namespace platform

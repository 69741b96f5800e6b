#pragma once

namespace platform {

// Makes the standard dialogs Turkish in the running application: Qt's own Turkish translations
// (buttons and texts of the file, font, colour and print dialogs) from the translations installed
// with Qt, the program's Turkish for the few texts those leave in English, and Turkish as the
// default locale (dates "14.12.2023", decimal commas "210,0 mm"). False when Qt's translations
// are missing: the dialogs then keep Qt's English texts, with Turkish dates and numbers.
bool qtCevirileriniYukle();

} // namespace platform

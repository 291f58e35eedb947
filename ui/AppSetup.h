#pragma once

// What the program sets on the application before it creates its windows: the title that captions every
// message box, the version, the desktop entry it belongs to and the icon every window carries.
void setUpApplication();

#pragma once

#include <QString>

class QTranslator;

// The name and version that the program's texts and the command line use; needs no window system.
void setUpApplicationTexts();

// What the program sets on the application before it creates its windows: its texts, the desktop entry
// it belongs to, and the gate that lets a held key press once. Calling it again adds nothing.
void setUpApplication();

// The icon every window carries, those made before the call included.
void setUpApplicationIcon();

// The toolkit's own texts in German (context menus, standard buttons, the command-line help), from its
// German catalogue in the toolkit's translations folder, whatever the system's language. Without the
// catalogue the program still plays, with those texts in English: returns the line that says so and
// names the package that brings it, or an empty text when the catalogue was loaded.
QString loadToolkitTranslation(QTranslator& translator);

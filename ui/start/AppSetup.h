#pragma once

#include <QString>

class QTranslator;

// Text in and out of the program is UTF-8 whatever the locale, as the toolkit converts it: under a
// locale whose character type is another (C, POSIX, a Latin-1 locale) the toolkit switches that one
// category to UTF-8 when its application object is made, and from Qt 6.8 it says so in four English lines
// on standard error, before anything the program says. Made first, before any application object, the
// same choice is the program's own and quiet: the character type of the chosen locale in UTF-8, else
// C.UTF-8, put in the environment the toolkit reads; every other category stays as chosen. Where the
// system has no UTF-8 locale at all, nothing is changed and the toolkit says so as it does.
void useUtf8CharacterType();

// The name and version that the program's texts and the command line use; needs no window system.
void setUpApplicationTexts();

// What the program sets on the application before it creates its windows: its texts, the desktop entry
// it belongs to, the gate that lets a held key or a burst of clicks press once, and its own accounts to
// assistive technology. Calling it again adds nothing.
void setUpApplication();

// The icon every window carries, those made before the call included.
void setUpApplicationIcon();

// The toolkit's own texts in German (context menus, standard buttons, the command-line help), from its
// German catalogue in the toolkit's translations folder, whatever the system's language. Without the
// catalogue the program still plays, with those texts in English: returns the line that says so and
// names the package that brings it, or an empty text when the catalogue was loaded.
QString loadToolkitTranslation(QTranslator& translator);

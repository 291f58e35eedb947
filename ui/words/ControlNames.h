#pragma once

#include <QLatin1String>
#include <QString>

// The object names of every control, with its role: the windows name their controls from here, and the
// tests find them by the same names. The names are the game's design's, kept as it gave them: numbered
// defaults (Button16, Label4, GroupBox1) and German words cut short (SP1 for "Spieler 1", GC and GA for
// the wins, "Gewinne", of the computer and the user, "Anwender"), so that a control the design names is
// found in the code by that name. The members that hold the controls and the handlers named after them
// (Button16Click: Button16 clicked) carry the same names.
namespace controls {

// The main window.
namespace window {
inline constexpr QLatin1String self("Form1");
inline constexpr QLatin1String table("table");         // the blue background under the menu bar
inline constexpr QLatin1String surface("surface");     // the playing surface, centred on the table
inline constexpr QLatin1String INFO("INFO");           // label: the name of the player on turn
inline constexpr QLatin1String Label4("Label4");       // label: "ist  dran!" after that name
inline constexpr QLatin1String Schummel("Schummel");   // hidden label: the cheat word typed so far
inline constexpr QLatin1String Button16("Button16");   // push button "Computer": close the turn
inline constexpr QLatin1String Button17("Button17");   // push button "Weiter": a fresh row
inline constexpr QLatin1String SP1("SP1");             // push button: hand over to player 1
inline constexpr QLatin1String SP2("SP2");             // push button: hand over to player 2
inline constexpr QLatin1String GroupBox1("GroupBox1"); // group box "Gewinne:" holding the score lines
inline constexpr QLatin1String KON1("KON1");           // label: caption of the first score line
inline constexpr QLatin1String GC("GC");               // label: wins on the first score line
inline constexpr QLatin1String KON2("KON2");           // label: caption of the second score line
inline constexpr QLatin1String GA("GA");               // label: wins on the second score line
inline constexpr QLatin1String narration("narration"); // label: what the game did last, in words
// The menu and its items.
inline constexpr QLatin1String MainMenu1("MainMenu1");
inline constexpr QLatin1String datei1("datei1");
inline constexpr QLatin1String NeuesSpiel1("NeuesSpiel1");
inline constexpr QLatin1String Weiter1("Weiter1");
inline constexpr QLatin1String Computer1("Computer1");
inline constexpr QLatin1String N1("N1");
inline constexpr QLatin1String Ende1("Ende1");
inline constexpr QLatin1String Optionen1("Optionen1");
inline constexpr QLatin1String Werfngtan1("Werfngtan1");
inline constexpr QLatin1String AN("AN"); // "Wer fängt an": the user
inline constexpr QLatin1String CO("CO"); // "Wer fängt an": the computer
inline constexpr QLatin1String Einstellungn1("Einstellungn1");
inline constexpr QLatin1String viewMenu("viewMenu");
inline constexpr QLatin1String largerItem("largerItem");             // the window and the table a step larger
inline constexpr QLatin1String smallerItem("smallerItem");           // a step smaller
inline constexpr QLatin1String designedSizeItem("designedSizeItem"); // back to the designed size
inline constexpr QLatin1String viewSeparator("viewSeparator");       // the line before high contrast
inline constexpr QLatin1String highContrastItem("highContrastItem"); // checked: everything in high contrast
inline constexpr QLatin1String soundsItem("soundsItem");             // checked: the event sounds play
inline constexpr QLatin1String briefVoiceItem("briefVoiceItem"); // checked: the screen reader told briefly
inline constexpr QLatin1String helpMenu("helpMenu");
inline constexpr QLatin1String rulesItem("rulesItem");
inline constexpr QLatin1String standingItem("standingItem"); // where the game stands, told
inline constexpr QLatin1String lastNewsItem("lastNewsItem"); // the last announcement, told again
inline constexpr QLatin1String rowMovesItem("rowMovesItem"); // the row's moves so far, told
inline constexpr QLatin1String aboutItem("aboutItem");

// Stick k, a push button: Button1 to Button15, then S16 to S20.
inline QString stick(int k) {
    return k <= 15 ? QStringLiteral("Button%1").arg(k) : QStringLiteral("S%1").arg(k);
}
} // namespace window

// The settings dialog.
namespace settings {
inline constexpr QLatin1String self("E");
inline constexpr QLatin1String Label2("Label2"); // label "Streichhölzer:"
inline constexpr QLatin1String STR("STR");       // spin box: the stick count
inline constexpr QLatin1String SPGSP("SPGSP");   // radio button: two players
inline constexpr QLatin1String COGSP("COGSP");   // radio button: against the computer
inline constexpr QLatin1String OK("OK");
inline constexpr QLatin1String Button1("Button1"); // push button "Abrechen"
inline constexpr QLatin1String values("values");   // notification: the values, told as it opens
} // namespace settings

// The names dialog.
namespace names {
inline constexpr QLatin1String self("Fr");
inline constexpr QLatin1String Label1("Label1");   // label "Spieler 1:"
inline constexpr QLatin1String Label2("Label2");   // label "Spieler 2:"
inline constexpr QLatin1String Edit1("Edit1");     // edit box: player 1's name
inline constexpr QLatin1String Edit2("Edit2");     // edit box: player 2's name
inline constexpr QLatin1String Button1("Button1"); // push button "OK"
} // namespace names

// The help's dialogs and their buttons.
namespace help {
inline constexpr QLatin1String rules("Spielregeln");     // dialog: the rules
inline constexpr QLatin1String about("UeberTrelvo");     // dialog: what the game is
inline constexpr QLatin1String licence("Lizenz");        // dialog: the whole licence
inline constexpr QLatin1String licenceButton("Lizenz");  // the about dialog's button to the licence
inline constexpr QLatin1String aboutQtButton("UeberQt"); // the about dialog's button to the toolkit's box
inline constexpr QLatin1String aboutQt("UeberQtText");   // dialog: the toolkit's about text
} // namespace help

} // namespace controls

/*
 * Builds the German rich text of the rules and of the about box as strings, leaving their display
 * to the caller. The rules are one fixed UTF-8 template whose numbers come from the game's own
 * constants and whose key names come from a callback, so neither is typed into the prose. Markers
 * are filled by rank, not by name, so the template, the argument list and the order of
 * `ruleCommands` must change together.
 */
#include "words/HelpTexts.h"

#include "State.h"
#include "words/Version.h"

#include <iterator>

using namespace trelvo;

namespace {

// Without a heading: the dialog's title is the text's, and a screen reader says it as the dialog opens.
// %1 to %3: the rules' numbers; %4 to %12: the keys of `ruleCommands`, in order.
const char* const rules = R"(<p>Auf dem Tisch liegt eine Reihe von %1 bis %2 Streichhölzern.
Wer am Zug ist, nimmt eines, zwei oder %3 davon, indem er sie nacheinander anklickt.
<b>Wer das letzte Streichholz nimmt, hat verloren.</b></p>
<p>Gegen den Computer beendest du deinen Zug mit der Schaltfläche „Computer“; der Computer antwortet sofort mit
seinem Zug. Zu zweit beendest du den Zug mit der Schaltfläche, die den Namen des Spielers trägt, der als
Nächstes zieht.</p>
<p>Wer beim Beenden des Zuges kein Streichholz oder mehr als %3 genommen hat, hat geschummelt: Es erscheint
„Geschummelt“, und eine neue Reihe von %4 Streichhölzern wird ausgelegt.</p>
<p>Zu zweit spielst du, wenn du unter <i>Optionen › Einstellungen</i> „SPIELER - SPIELER“ wählst und die Namen
der beiden Spieler eingibst. Dort stellst du auch die Zahl der Streichhölzer ein.</p>
<p>Wer beginnt, wählst du unter <i>Optionen › Wer fängt an</i>; das gilt ab der nächsten Reihe. „Weiter“ legt
eine neue Reihe aus und behält den Spielstand, „Neues Spiel“ setzt ihn auf 0 zurück. Der Spielstand gehört
denen, unter deren Namen er steht: Wechselst du zwischen Computer und Spiel zu zweit oder gibst du andere Namen
ein, beginnt er wieder bei 0.</p>
<h4>Tasten</h4>
<p>Tab und Umschalt+Tab: von Streichholz zu Streichholz und zu den Schaltflächen.<br>
Pfeiltasten: zum Streichholz oder zur Schaltfläche links, rechts, darüber oder darunter.<br>
Leertaste: nimmt das Streichholz oder drückt die Schaltfläche, die den Fokus hat.<br>
Eingabetaste: ebenso; ohne Fokus auf einer Schaltfläche beendet sie den Zug gegen den Computer.<br>
Alt und der unterstrichene Buchstabe: öffnet das Menü, etwa Alt+O die Optionen.<br>
%5: neues Spiel. %6: beendet das Programm. %7: diese Spielregeln.<br>
%11: sagt, wie es steht: die Streichhölzer auf dem Tisch, wer dran ist und was er in diesem Zug genommen hat,
und den Spielstand. %12: sagt die letzte Ansage des Spiels noch einmal. %13: sagt die Züge dieser Reihe, von
ihrem Anfang an. %7, %11, %12 und %13 antworten überall, auch in einer Meldung, einem Dialog und einem
offenen Menü.<br>
%8 und %9: Fenster und Spielfläche größer und kleiner. %10: wieder die ursprüngliche Größe.</p>)";

// The words for the rules' largest take.
QString countWord(int count) {
    // The index is the number itself, so a new word goes at the end.
    static const char* const words[]{"null", "eines", "zwei", "drei", "vier", "fünf"};
    // 3 gives "drei"; 6 or -1 lies outside the list and comes out in digits.
    return count >= 0 && count < int(std::size(words)) ? QString::fromUtf8(words[count])
                                                       : QString::number(count);
}

} // namespace

// `keyOf` is called for each command on every call, so it must hold a function: an empty one
// throws.
QString rulesText(const std::function<QString(Command)>& keyOf) {
    // One call fills the four lowest markers, %1 to %4, and leaves %5 to %13 for the keys.
    QString text = QString::fromUtf8(rules).arg(QString::number(minRow), QString::number(maxRow),
                                                countWord(maxTake), QString::number(penaltyRow));
    // Each pass replaces the lowest marker left, wherever it occurs: NewGame fills %5, Rules both
    // places of %7, RowMoves %13. A key's text holding a percent sign and a digit would itself be
    // taken for a marker by the next pass.
    for (Command command : ruleCommands)
        text = text.arg(keyOf(command));
    return text;
}

// The version goes into the markup unescaped, so it must be fit for rich text.
QString aboutText(const QString& version) {
    // Both values go in with one call, so a marker inside the name is not filled with the version.
    return QStringLiteral("<h3>%1 %2</h3>"
                          "<p>Ein Streichholzspiel für eine oder zwei Personen: Wer das letzte "
                          "Streichholz nimmt, verliert.</p>"
                          "<p>Freie Software unter der MIT-Lizenz.</p>")
        .arg(QLatin1String(trelvo::name), version);
}

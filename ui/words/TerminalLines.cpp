/*
 * Builds the German sentences meant for the terminal and returns them as strings; nothing here
 * prints. The texts come without the command's name, which programLine puts in front. Names and
 * paths that vary mostly pass through quoted, and unreachableText takes a list whose entries
 * windowSystemText has already worded.
 */
#include "words/TerminalLines.h"

#include "words/Version.h"

QString programLine(const QString& text) {
    // QLatin1String reads one byte as one character, so the command's name must stay within
    // Latin-1; a UTF-8 umlaut would come out as two characters.
    return QLatin1String(trelvo::command) + QStringLiteral(": ") + text;
}

QString desktopNotFollowedText(ContrastSource source) {
    // The placeholder follows "über", so both phrases are in the accusative, and a new source
    // needs one that fits there too.
    return QStringLiteral("Ein Wechsel des hohen Kontrasts über %1 wird nicht verfolgt, solange das Spiel "
                          "läuft; „Ansicht › Hoher Kontrast“ schaltet ihn von Hand.")
        .arg(source == ContrastSource::Toolkit
                 ? QStringLiteral("die Kontrastvorgabe der Qt-Bibliothek")
                 : QStringLiteral("die Kontrasteinstellung des Desktop-Portals"));
}

namespace {

QString quoted(const QString& text) {
    // The result goes into another sentence through a single arg call. Chaining a second arg there
    // would also replace a marker such as %1 that came in with the text.
    return QStringLiteral("„%1“").arg(text);
}

} // namespace

QString programDescription() {
    return QStringLiteral("%1 – ein Streichholzspiel: Wer das letzte Streichholz nimmt, verliert.")
        .arg(QLatin1String(trelvo::name));
}

QString helpOptionText() {
    return QStringLiteral("Zeigt diese Hilfe an.");
}

QString usageLine(const QString& program) {
    // The program's name stands without quotation marks here, so that the line reads as it would
    // be typed.
    return QStringLiteral("Aufruf: %1 [Optionen]").arg(program);
}

QString moreHelpText(const QString& program) {
    return QStringLiteral("Mehr mit „%1 --help“.").arg(program);
}

QString unexpectedArgumentText(const QString& argument) {
    return QStringLiteral("Unerwartetes Argument %1.").arg(quoted(argument));
}

QString noDisplayText() {
    return QStringLiteral(
        "Keine grafische Oberfläche gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); "
        "das Spiel braucht eine Desktop-Sitzung.");
}

QString unreachableText(const QStringList& tried) {
    // The entries are joined as they come, without further quoting; an empty list would leave
    // nothing after "versucht:".
    return QStringLiteral("Keine grafische Oberfläche erreichbar (versucht: %1); das Spiel braucht eine "
                          "Desktop-Sitzung.")
        .arg(tried.join(QStringLiteral(", ")));
}

QString windowSystemText(WindowSystem system, const QString& name) {
    switch (system) {
    case WindowSystem::X11:
        // Only X11 has wording for an empty name: ":0" gives X11-Anzeige „:0“, an empty one "X11
        // ohne DISPLAY". The other systems would show empty quotation marks.
        return name.isEmpty() ? QStringLiteral("X11 ohne DISPLAY")
                              : QStringLiteral("X11-Anzeige ") + quoted(name);
    case WindowSystem::Wayland:
        return QStringLiteral("Wayland-Anzeige ") + quoted(name);
    case WindowSystem::Platform:
        // Leaves the switch for the return below it, which thus also gives the function a result
        // on every path.
        break;
    }
    return QStringLiteral("Plattform ") + quoted(name);
}

QString toolkitTextsMissingText(const QString& folder) {
    return QStringLiteral("Die deutschen Texte der Qt-Bibliothek fehlen (qtbase_de.qm in %1); "
                          "Standardknöpfe und Kontextmenüs bleiben englisch. Unter Debian bringt sie "
                          "das Paket qt6-translations-l10n.")
        .arg(quoted(folder));
}

QString pictureMissingText(const QString& name) {
    return QStringLiteral("Das Bild %1 fehlt im Programm.").arg(quoted(name));
}

QString soundsSilentText(SoundsSilent why, const QString& detail) {
    const QString silent = QStringLiteral("Die Töne bleiben stumm: ");
    switch (why) {
    case SoundsSilent::NoLibrary:
        return silent +
               QStringLiteral("Die Bibliothek %1 fehlt; unter Debian bringt sie das Paket libcanberra0.")
                   .arg(quoted(detail));
    case SoundsSilent::NoSoundServer:
        // `detail` is not used for this reason; the sentence after the switch names nothing that
        // varies.
        break;
    case SoundsSilent::NoThemeSound:
        return silent +
               QStringLiteral("Das Klangthema hat den Klang %1 nicht; unter Debian bringt ihn das Paket "
                              "sound-theme-freedesktop.")
                   .arg(quoted(detail));
    }
    return silent + QStringLiteral("Weder ein Tonserver noch ein Tongerät spielt sie ab.");
}

QString licenceMissingText() {
    return QStringLiteral("Der Lizenztext fehlt im Programm.");
}

QString licenceInShortText() {
    return QStringLiteral("%1 ist freie Software unter der MIT-Lizenz.").arg(QLatin1String(trelvo::name));
}

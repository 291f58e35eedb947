#include "table/GameMenu.h"

#include "look/Pictures.h"
#include "look/WindowScale.h"
#include "words/ControlNames.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <optional>

namespace {

// How an item is checked, if at all.
enum class Check {
    None,
    OneOf, // one of its menu's checked items, chosen by the player; acts when chosen
    OnOff, // checked and unchecked on its own; acts on each change by the player
};

} // namespace

// One entry for each menu, submenu end, separator and item, in order: its object name, its caption with the
// letter that picks it (after "&"), and for an item its command, its keys, how it is checked and its
// picture. A submenu's entry names the submenu; its items follow it up to the entry that ends it.
struct GameMenu::Entry {
    enum class Kind { Menu, Submenu, EndSubmenu, Item, Separator };
    Kind kind;
    QLatin1String name;
    const char* caption = nullptr;
    std::optional<Command> command{};
    QList<QKeySequence> keys{};
    Check check = Check::None;
    const char* picture = nullptr;
};

const std::vector<GameMenu::Entry>& GameMenu::entries() {
    using K = Entry::Kind;
    using C = Command;
    namespace w = controls::window;
    static const std::vector<Entry> table{
        {K::Menu, w::datei1, "&Datei"},
        {K::Item,
         w::NeuesSpiel1,
         "&Neues Spiel",
         C::NewGame,
         {QKeySequence(Qt::CTRL | Qt::Key_N)},
         Check::None,
         "neues-spiel"},
        {K::Item, w::Weiter1, "&Weiter", C::FreshRow, {}, Check::None, "weiter"},
        {K::Item, w::Computer1, "&Computer", C::CloseTurn, {}, Check::None, "computer"},
        {K::Separator, w::N1},
        // Set explicitly: the platform's standard Quit sequence is empty on some desktops.
        {K::Item, w::Ende1, "&Ende", C::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},

        {K::Menu, w::Optionen1, "&Optionen"},
        {K::Submenu, w::Werfngtan1, "&Wer fängt an"},
        {K::Item, w::AN, "&Anwender", C::UserBegins, {}, Check::OneOf},
        {K::Item, w::CO, "&Computer", C::ComputerBegins, {}, Check::OneOf},
        {K::EndSubmenu, w::Werfngtan1},
        {K::Item, w::Einstellungn1, "&Einstellungen", C::Settings},

        {K::Menu, w::viewMenu, "&Ansicht"},
        {K::Item, w::largerItem, "&Größer", C::Larger, WindowScale::growKeys()},
        {K::Item, w::smallerItem, "&Kleiner", C::Smaller, WindowScale::shrinkKeys()},
        {K::Item, w::designedSizeItem, "&Originalgröße", C::DesignedSize, WindowScale::designedKeys()},
        {K::Separator, w::viewSeparator},
        {K::Item, w::highContrastItem, "&Hoher Kontrast", C::HighContrast, {}, Check::OnOff},
        {K::Item, w::soundsItem, "&Töne", C::Sounds, {}, Check::OnOff},
        {K::Item, w::briefVoiceItem, "Knappe &Ansagen", C::BriefVoice, {}, Check::OnOff},

        // F2, F3 and F4, beside the rules' F1: no plain function key is the screen reader's (Orca's are
        // held with its own modifier, or on the keypad), the toolkit's but F1, or a desktop's (theirs come
        // with Alt, Ctrl+Alt or Super). Asking changes nothing in play.
        {K::Menu, w::helpMenu, "&Hilfe"},
        {K::Item, w::rulesItem, "&Spielregeln", C::Rules, {QKeySequence(QKeySequence::HelpContents)}},
        {K::Item, w::standingItem, "&Wie steht es?", C::Standing, {QKeySequence(Qt::Key_F2)}},
        {K::Item, w::lastNewsItem, "&Letzte Ansage", C::LastNews, {QKeySequence(Qt::Key_F3)}},
        {K::Item, w::rowMovesItem, "&Züge dieser Reihe", C::RowMoves, {QKeySequence(Qt::Key_F4)}},
        {K::Item, w::aboutItem, "Ü&ber Trelvo", C::About},
    };
    return table;
}

const GameMenu::Entry& GameMenu::entryOf(Command command) {
    const std::vector<Entry>& all = entries();
    const auto entry = std::ranges::find_if(all, [command](const Entry& e) { return e.command == command; });
    Q_ASSERT(entry != all.end());
    return *entry;
}

QString GameMenu::captionOf(Command command) {
    return QString::fromUtf8(entryOf(command).caption).remove(u'&');
}

std::array<QString, 2> GameMenu::starterCaptions() {
    return {captionOf(Command::UserBegins), captionOf(Command::ComputerBegins)};
}

QKeySequence GameMenu::keyOf(Command command) {
    const QList<QKeySequence>& keys = entryOf(command).keys;
    return keys.isEmpty() ? QKeySequence() : keys.front();
}

GameMenu::GameMenu(QMenuBar* bar, Bindings bindings) : QObject(bar), bindings_(std::move(bindings)) {
    using K = Entry::Kind;
    bar->setObjectName(controls::window::MainMenu1);
    QMenu* top = nullptr;          // the menu of the menu bar the entries go into
    QMenu* into = nullptr;         // the menu or submenu they go into
    QActionGroup* oneOf = nullptr; // the checked choice of the submenu or menu being built
    for (const Entry& entry : entries()) {
        switch (entry.kind) {
        case K::Menu:
            top = into = bar->addMenu(QString::fromUtf8(entry.caption));
            into->setObjectName(entry.name);
            oneOf = nullptr;
            break;
        case K::Submenu:
            into = top->addMenu(QString::fromUtf8(entry.caption));
            into->setObjectName(entry.name);
            into->menuAction()->setObjectName(entry.name);
            oneOf = nullptr;
            break;
        case K::EndSubmenu:
            into = top;
            oneOf = nullptr;
            break;
        case K::Separator:
            into->addSeparator()->setObjectName(entry.name);
            break;
        case K::Item:
            addItem(into, entry, oneOf);
            break;
        }
    }
}

void GameMenu::addItem(QMenu* menu, const Entry& entry, QActionGroup*& oneOf) {
    const Command command = *entry.command;
    QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
    action->setObjectName(entry.name);
    action->setShortcuts(entry.keys);
    items_[command] = action;
    switch (entry.check) {
    case Check::None:
        connect(action, &QAction::triggered, this, [this, command] { bindings_.chosen.at(command)(); });
        break;
    case Check::OneOf:
        action->setCheckable(true);
        if (!oneOf) {
            oneOf = new QActionGroup(menu);
            oneOf->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        }
        oneOf->addAction(action);
        connect(action, &QAction::triggered, this, [this, command] { bindings_.chosen.at(command)(); });
        break;
    case Check::OnOff:
        action->setCheckable(true);
        connect(action, &QAction::toggled, this,
                [this, command](bool checked) { bindings_.switched.at(command)(checked); });
        break;
    }
    // Offered as its menu opens: only there is its state seen or told, and the window cannot change while
    // the menu is open. Once the menu closes it is enabled again, so that its keys reach the window's
    // handler whatever the window has become since, and a step that cannot be taken says why.
    if (const auto offered = bindings_.offered.find(command); offered != bindings_.offered.end()) {
        connect(menu, &QMenu::aboutToShow, action,
                [action, offered = offered->second] { action->setEnabled(offered()); });
        connect(menu, &QMenu::aboutToHide, action, [action] { action->setEnabled(true); });
    }
}

void GameMenu::showChecked(Command command, bool checked) {
    QAction* item = items_.at(command);
    const QSignalBlocker quiet(item);
    item->setChecked(checked);
}

void GameMenu::addPictures() {
    for (const Entry& entry : entries())
        if (entry.picture)
            items_.at(*entry.command)->setIcon(pictures::icon(QLatin1String(entry.picture)));
}

std::vector<QAction*> GameMenu::askingItems() const {
    return {items_.at(Command::Rules), items_.at(Command::Standing), items_.at(Command::LastNews),
            items_.at(Command::RowMoves)};
}

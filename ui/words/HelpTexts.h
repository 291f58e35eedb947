#pragma once

#include "words/Commands.h"

#include <QString>

#include <functional>

// The help menu's texts, as rich text.

// The rules of the game and its keys, as rich text, with the keys of the commands the rules name
// (`ruleCommands`) each as the menu shows it (`keyOf` a command: "Strg+N").
QString rulesText(const std::function<QString(Command)>& keyOf);
// What the game is, with its version, as rich text.
QString aboutText(const QString& version);

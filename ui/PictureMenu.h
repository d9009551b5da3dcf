// The picture's context menu of the main window (a right click on the picture), entry by entry: the
// window builds the menu from this table, and the help lists it.
#pragma once

#include <QKeyCombination>
#include <array>

enum class TPictureAction {
    SavePicture,
    CopyPicture,
    Print,
    Report,
    Colours,
    Animation,
    ModelWindow,
    PictureWindow,
    SaveCase,
    OpenCase
};

struct TPictureMenuEntry {
    TPictureAction action;
    const char* text;     // the entry as the menu shows it
    QKeyCombination keys; // its shortcut in the main window; none for a submenu
    const char* help;     // what it does, for the help
    bool separatorBefore; // a line above it in the menu
};

extern const std::array<TPictureMenuEntry, 10> PictureMenu;

// The entry of an action.
const TPictureMenuEntry& PictureMenuEntry(TPictureAction action);

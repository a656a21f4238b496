#pragma once

#include <QString>

class QApplication;
class QIcon;
class QWidget;

namespace zanbarud {

// Registers the compiled-in pictures (":/icons/<name>@<scale>x.argb", see picture_files.hpp) and the window
// icon's sizes (":/icons/window/").
void InitResources();

// The program's icon in every size it is built with.
QIcon WindowIcon();

// Qt's own texts (the buttons of message boxes, the file and print preview dialogs, the text fields' menus)
// in Arabic, from the translation that comes with Qt, read when Qt first shows one of them; without it they
// stay English.
void InstallQtTranslation(QApplication& application);

// What is set before the QApplication is made: the program's style. Set later, it replaces the default
// style Qt makes as the application starts, after Qt has looked through the style plug-ins for it and worked
// the application palette out from it.
void PrepareApplication();

// The program's look on a fresh QApplication: Qt's texts in Arabic, right to left throughout, the Fusion
// style (the same on every desktop), the control face as the default font, the program icon, and no quitting
// when the last window closes — the main window hides while a secondary one takes its place, and the windows
// decide when the program ends.
void ConfigureApplication(QApplication& application);

// Ends the event loop, and with it the program, with status 0. Not QCoreApplication::quit(): that first
// asks every window to close, and the windows refuse a close they did not decide themselves.
void EndProgram();

// For measuring start-up: quits the event loop as soon as `window` has painted once, after writing what it
// shows to `firstScreenPath` when one is given (see WriteFirstScreen); a failed write exits with status 1.
void QuitAfterFirstPaint(QWidget& window, const QString& firstScreenPath = {});

}  // namespace zanbarud

/*
 * Each dialog returns Choice at once and ignores its parent, setup, caption and folder.
 */
#include "ChosenFileDialogs.h"

QString ChosenFileDialogs::openFile(QWidget*, const FileDialogSetup&) { return Choice; }

QString ChosenFileDialogs::saveFile(QWidget*, const FileDialogSetup&) { return Choice; }

QString ChosenFileDialogs::chooseFolder(QWidget*, const QString&, const QString&) { return Choice; }

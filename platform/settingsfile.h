#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

#include <QString>

#include <functional>

class QSettings;

// The program's settings file, written only through SafeFile.
//
// QSettings writes its file itself, through a QSaveFile that can put an
// empty file in place on a full disk. Here the changes are made to a copy
// in a scratch file, the copy is checked key by key, and only a complete,
// checked copy replaces the settings. Reading through QSettings is safe and
// stays as it is; nothing in the program calls setValue() on the real file.
namespace SettingsFile {

// Where the settings are kept (the native format under the organisation's
// folder, file "Settings").
QString path();

// Reads the stored settings, lets `change` set or remove values, and
// writes them back. Nothing changes on disk when it fails; the reason goes
// to `error`.
bool update(const std::function<void(QSettings &store)> &change, QString *error = nullptr);

} // namespace SettingsFile

#endif // SETTINGSFILE_H

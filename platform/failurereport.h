#ifndef FAILUREREPORT_H
#define FAILUREREPORT_H

#include <QString>

class QWidget;

// How the program tells the user that something could not be done. While
// somebody is there it is a warning box; once the program ends on a signal
// (logging out, a service manager stopping it) nobody is there to answer,
// so failures are only logged and the program is never held up by a box.
namespace FailureReport {

// From now on failures are logged, not shown.
void setUnattended();
bool isUnattended();

// A warning box over `parent` with `title` and `text`, or a log line.
void warn(QWidget *parent, const QString &title, const QString &text);

} // namespace FailureReport

#endif // FAILUREREPORT_H

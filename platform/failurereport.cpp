/*
 * One process-wide atomic flag chooses whether warn() shows a modal QMessageBox or writes a
 * warning to the log; nothing here clears it once set.
 */
#include "failurereport.h"

#include "logcategories.h"

#include <QMessageBox>

#include <atomic>

namespace {
std::atomic<bool> unattended{false};
} // namespace

namespace FailureReport {

void setUnattended()
{
    unattended = true;
}

bool isUnattended()
{
    return unattended;
}

void warn(QWidget *parent, const QString &title, const QString &text)
{
    if (isUnattended()) {
        qCWarning(lcPlatform).noquote() << title << text;
        return;
    }
    QMessageBox::warning(parent, title, text);
}

} // namespace FailureReport

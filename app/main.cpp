#include "capture/framelabel.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QApplication::setOrganizationDomain(QStringLiteral("Orvelle Pro"));
    QApplication::setApplicationName(QStringLiteral("Orvelle Pro"));

    FrameLabel view;
    view.setWindowTitle(QStringLiteral("Orvelle Plus"));
    view.setMinimumSize(640, 480);
    view.show();
    return app.exec();
}

#ifndef TERMINATIONSIGNALS_H
#define TERMINATIONSIGNALS_H

#include <QObject>

#include <csignal>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a desktop session logging out, Ctrl+C,
// a closed terminal) into quitRequested(), delivered by the event loop, so
// that the program ends through its normal close path and loses nothing. A
// second such signal ends the program at once, as it would without this
// object. One lives at a time.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void quitRequested(int signalNumber);

private:
    void takeSignal();
    void restoreHandlers();

    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previous[3];
    bool m_installed = false;
};

#endif // TERMINATIONSIGNALS_H

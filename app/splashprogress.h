#ifndef SPLASHPROGRESS_H
#define SPLASHPROGRESS_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>

// Writes the gallery loader's progress on the splash screen while it is
// up. Each entry brings its text, but a repaint for each one made a large
// gallery start many times slower than its loading: the splash shows the
// latest text at most every IntervalMs, and the last one when flushed.
class SplashProgress : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 40;

    explicit SplashProgress(QObject *parent = nullptr);

    // Shows what is waiting, if anything.
    void flush();

public slots:
    void show(const QString &message);

private:
    // By value: the message may be m_waiting, which this clears.
    void paint(QString message);

    QElapsedTimer m_shown;
    QString m_waiting;
};

#endif // SPLASHPROGRESS_H

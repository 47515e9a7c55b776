#ifndef SMALLDISK_H
#define SMALLDISK_H

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

// A real, small file system (tmpfs) mounted at a folder of the test's, to
// run out of space for real. Mounting needs root; where the test may not
// mount, `isMounted()` is false and `reason()` says why, for a QSKIP.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, int kilobytes)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        if (::geteuid() != 0) {
            m_reason = QStringLiteral("mounting a small disk needs root");
            return;
        }
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), folder});
        if (!mount.waitForFinished(30000) || mount.exitCode() != 0) {
            m_reason = QStringLiteral("mount refused: ") +
                       QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString reason() const { return m_reason; }

    // Takes every free byte with a file of its own.
    void fill() const
    {
        QFile ballast(m_folder + QStringLiteral("/ballast"));
        if (!ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'b');
        while (ballast.write(block) > 0) {
        }
        ballast.write(block.left(1));
    }
    // Gives back `bytes` of the space taken by fill().
    void release(qint64 bytes) const
    {
        QFile ballast(m_folder + QStringLiteral("/ballast"));
        ballast.resize(qMax<qint64>(0, ballast.size() - bytes));
    }

private:
    QString m_folder;
    QString m_reason;
    bool m_mounted = false;
};

#endif // SMALLDISK_H

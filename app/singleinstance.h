#ifndef SINGLEINSTANCE_H
#define SINGLEINSTANCE_H

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One running program per data folder. Two programs on one account would
// each keep their own copy of the gallery and the settings, and the one
// that ends last would write its stale copy over the other's. The first
// start holds a lock file in the data folder and listens; a later start
// asks it to come to the front and ends. A lock left by a program that
// crashed is taken over (its process is gone).
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum Role {
        // This program holds the lock and runs.
        First,
        // Another program holds it; it was asked to come to the front.
        Later,
        // No lock could be made (a read-only data folder): the program runs
        // unguarded rather than not at all.
        Unguarded
    };

    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    Role claim();
    // Why the lock could not be made, when unguarded.
    QString failure() const;

    // The lock file, and the name the first program listens under: one per
    // user and data folder.
    static QString lockPath(const QString &dataFolder);
    static QString serverName(const QString &dataFolder);

signals:
    // A later start asked this program to come to the front.
    void activationRequested();

private:
    void listen();
    bool askFirstToActivate() const;
    void takeRequest();

    QString m_folder;
    QString m_failure;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

#endif // SINGLEINSTANCE_H

// What a preview hands on of its picture, without a preview window: files
// replaced only whole, failures said once, the photo's own files refused.
#include "capture/magnification.h"
#include "capture/photoresolution.h"
#include "dialoganswerer.h"
#include "filesizelimit.h"
#include "messageboxanswerer.h"
#include "preview/previewexporter.h"
#include "scene/annotationsidecar.h"
#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"
#include "scene/measureabstract.h"
#include "scene/qmeasureline.h"
#include "testharness.h"

#include <QClipboard>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cerrno>
#include <cstring>

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Noise: no picture format packs it into a few kilobytes.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, state >> 8);
        }
    return image;
}

// Types `name` in `folder`, as a user does.
std::unique_ptr<DialogAnswerer<QFileDialog>> answerFileDialog(const QString &folder, const QString &name)
{
    return std::make_unique<DialogAnswerer<QFileDialog>>([folder, name](QFileDialog *dialog) {
        dialog->setDirectory(folder);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    });
}
} // namespace

class TestPreviewExporter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void picturesByTheirSuffix_data();
    void picturesByTheirSuffix();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void failureIsReportedOnce_data();
    void failureIsReportedOnce();
    void photosOwnFilesAreRefused_data();
    void photosOwnFilesAreRefused();
    void csvHoldsTheMeasurements();
    void clipboard();

private:
    QTemporaryDir dir;
    DrawingProperty line, note, measure;
    std::unique_ptr<QUndoStack> history;
    std::unique_ptr<QWidget> window;
    DiagramScene *scene = nullptr;
    PreviewExporter *exporter = nullptr;
    QString photo;
};

void TestPreviewExporter::init()
{
    history = std::make_unique<QUndoStack>();
    window = std::make_unique<QWidget>();
    scene = new DiagramScene(line, note, measure, window.get(), history.get());
    QImage picture = noise(QSize(400, 300));
    Magnification::applyTo(picture, 20, QPixmap(1, 1).logicalDpiX());
    photo = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(PhotoResolution::save(picture, photo, nullptr, 95));
    scene->setSceneRect(0, 0, 400, 300);
    scene->addPixmap(QPixmap::fromImage(picture));
    scene->setMagnification(20);
    auto *measured = new MeasureLine(nullptr, scene);
    measured->setLine(10, 10, 210, 10);
    scene->addItem(measured);
    exporter = new PreviewExporter(scene, window.get());
    exporter->setPicturePath(photo);
}

void TestPreviewExporter::cleanup()
{
    history.reset();
    window.reset();
    QFile::remove(AnnotationSidecar::pathFor(photo));
}

void TestPreviewExporter::picturesByTheirSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpg") << "out.jpg" << QByteArray("jpeg");
    QTest::newRow("upper-case PNG") << "out.PNG" << QByteArray("png");
    QTest::newRow("bmp") << "out.bmp" << QByteArray("bmp");
    QTest::newRow("tif") << "out.tif" << QByteArray("tiff");
}

void TestPreviewExporter::picturesByTheirSuffix()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString file = dir.filePath(name);
    QString error;
    QVERIFY2(exporter->writePicture(file, &error), qPrintable(error));
    QCOMPARE(QImageReader(file).format(), format);
    QCOMPARE(QImage(file).size(), QSize(400, 300));
}

void TestPreviewExporter::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("picture") << "kept.png";
    QTest::newRow("PDF") << "kept.pdf";
    QTest::newRow("CSV") << "kept.csv";
}

// A disk that fills part-way: the file written before is kept whole.
void TestPreviewExporter::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, name);
    for (int i = 0; i < 200; ++i) {
        auto *more = new MeasureLine(nullptr, scene);
        more->setLine(5, i, 300, i);
        scene->addItem(more);
    }
    const QString file = dir.filePath(name);
    const QByteArray before("written earlier, to be kept");
    putFile(file, before);
    QString error;
    bool written = true;
    {
        FileSizeLimit limit(2048);
        if (name.endsWith(QLatin1String(".pdf")))
            written = exporter->writePdf(file, &error);
        else if (name.endsWith(QLatin1String(".csv")))
            written = exporter->writeCsv(file, &error);
        else
            written = exporter->writePicture(file, &error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(fileBytes(file), before);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*") + name + QStringLiteral("*")},
                                        QDir::Files | QDir::Hidden),
             QStringList{name}); // no temporary file left
}

void TestPreviewExporter::failureIsReportedOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("picture into a folder gone") << "gone/out.png";
    QTest::newRow("PDF into a folder gone") << "gone/out.pdf";
    QTest::newRow("CSV into a folder gone") << "gone/out.csv";
}

void TestPreviewExporter::failureIsReportedOnce()
{
    QFETCH(QString, name);
    const QString file = dir.filePath(name);
    QSignalSpy saved(exporter, &PreviewExporter::saved);
    std::unique_ptr<DialogAnswerer<QFileDialog>> answer = answerFileDialog(dir.path(), name);
    MessageBoxAnswerer boxes;
    const bool written = name.endsWith(QLatin1String(".csv")) ? exporter->saveCsv() : exporter->savePicture();
    QVERIFY(!written);
    QCOMPARE(answer->answered, 1);
    QCOMPARE(boxes.texts.size(), 1);
    const QString text = boxes.texts.first();
    QCOMPARE(text.count(file), 1); // named once, with the reason
    QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(text));
    QCOMPARE(saved.count(), 0);
}

void TestPreviewExporter::photosOwnFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("drawings");
    QTest::newRow("picture over the photo") << "picture" << false;
    QTest::newRow("CSV over the photo") << "csv" << false;
    QTest::newRow("CSV over its drawings' file") << "csv" << true;
}

void TestPreviewExporter::photosOwnFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, drawings);
    const QString target = drawings ? AnnotationSidecar::pathFor(photo) : photo;
    if (drawings)
        putFile(target, QByteArray("{\"kept\": true}"));
    const QByteArray before = fileBytes(target);
    std::unique_ptr<DialogAnswerer<QFileDialog>> answer =
        answerFileDialog(QFileInfo(target).absolutePath(), QFileInfo(target).fileName());
    // Yes to the dialog's own "replace it?", then the refusal.
    MessageBoxAnswerer boxes(QMessageBox::Yes);
    QVERIFY(!(kind == QLatin1String("csv") ? exporter->saveCsv() : exporter->savePicture()));
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 20000);
    QVERIFY2(boxes.texts.last().contains(target), qPrintable(boxes.texts.last()));
    QCOMPARE(fileBytes(target), before);
}

void TestPreviewExporter::csvHoldsTheMeasurements()
{
    const QString file = dir.filePath(QStringLiteral("table.csv"));
    QString error;
    QVERIFY2(exporter->writeCsv(file, &error), qPrintable(error));
    const QList<QByteArray> rows = fileBytes(file).split('\n');
    QCOMPARE(rows.size(), 3); // heading, one measurement, the end of the last line
    QVERIFY(rows.at(1).startsWith("1,line,"));
}

void TestPreviewExporter::clipboard()
{
    exporter->copyPicture();
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(400, 300));
    exporter->copyFile();
    QCOMPARE(QApplication::clipboard()->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(photo)});
}

ORVELLE_TEST_MAIN(TestPreviewExporter)
#include "tst_previewexporter.moc"

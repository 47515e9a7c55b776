// The gallery's picture over the live view on its own: a live view and the
// status bar's read-out on a plain widget.
#include "app/hoverpreview.h"
#include "capture/framelabel.h"
#include "testharness.h"

#include <QLabel>
#include <QStringListModel>
#include <QTemporaryDir>

namespace {
// A shown window holding a 400 by 300 live view and a read-out that starts at "640*480", with the
// preview given both.
struct Hover
{
    // preview is declared after window, liveView and readOut, so those are built first and can be
    // passed to it.
    Hover()
        : liveView(new FrameLabel(&window))
        , readOut(new QLabel(QStringLiteral("640*480"), &window))
        , preview(&window, liveView, readOut)
    {
        liveView->setFixedSize(400, 300);
        window.show();
    }

    // The picture shown over the live view, if any.
    QLabel *shown() const
    {
        // The first visible label inside the live view, or null when there is none.
        for (QLabel *label : liveView->findChildren<QLabel *>()) {
            if (label->isVisible())
                return label;
        }
        return nullptr;
    }

    QWidget window;
    FrameLabel *liveView;
    QLabel *readOut;
    HoverPreview preview;
};
} // namespace

class TestHoverPreview : public QObject
{
    Q_OBJECT

private slots:
    void missingFileShowsNothing();
    void pictureCoversTheLiveView();
    void leavingEndsIt();
    void removedEntryEndsIt_data();
    void removedEntryEndsIt();

private:
    QString picture(const QString &name, QSize size, Qt::GlobalColor colour);
    QTemporaryDir folder;
};

// Writes a solid-colour picture into the temporary folder, with the format taken from the
// extension, and returns the path.
QString TestHoverPreview::picture(const QString &name, QSize size, Qt::GlobalColor colour)
{
    const QString path = folder.filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

void TestHoverPreview::missingFileShowsNothing()
{
    Hover hover;
    // A file that does not exist shows no picture and leaves the read-out unchanged.
    hover.preview.show(folder.filePath(QStringLiteral("missing.jpg")));
    QVERIFY(!hover.shown());
    QCOMPARE(hover.readOut->text(), QStringLiteral("640*480"));
    // Still over an entry: the read-out is not the live picture's.
    QVERIFY(hover.preview.isActive());
}

void TestHoverPreview::pictureCoversTheLiveView()
{
    Hover hover;
    hover.preview.show(picture(QStringLiteral("red.png"), QSize(1280, 1024), Qt::red));
    QLabel *shown = hover.shown();
    QVERIFY(shown);
    // The picture fills the whole live view whatever its own size, and the read-out gives that
    // size as width*height.
    QCOMPARE(shown->geometry(), hover.liveView->rect());
    QCOMPARE(hover.readOut->text(), QStringLiteral("1280*1024"));
    QCOMPARE(shown->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10), QColor(Qt::red));

    // Another entry: its own picture and size.
    hover.preview.show(picture(QStringLiteral("blue.png"), QSize(64, 48), Qt::blue));
    QCOMPARE(hover.readOut->text(), QStringLiteral("64*48"));
    QCOMPARE(hover.shown()->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10), QColor(Qt::blue));
}

void TestHoverPreview::leavingEndsIt()
{
    Hover hover;
    QSignalSpy ended(&hover.preview, SIGNAL(ended()));
    // ended counts only the end of a preview that was shown.
    hover.preview.hide(); // nothing shown: nothing to end
    QCOMPARE(ended.count(), 0);

    hover.preview.show(picture(QStringLiteral("green.png"), QSize(200, 100), Qt::green));
    QVERIFY(hover.shown());
    hover.preview.hide();
    QVERIFY(!hover.shown());
    QVERIFY(!hover.preview.isActive());
    QCOMPARE(ended.count(), 1);
}

void TestHoverPreview::removedEntryEndsIt_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("Delete") << false;
    QTest::newRow("Delete All") << true;
}

void TestHoverPreview::removedEntryEndsIt()
{
    QFETCH(bool, all);
    Hover hover;
    const QString path = picture(QStringLiteral("gone.png"), QSize(200, 100), Qt::green);
    // The hovered path is row 0; removing that row, or clearing every row, must hide the picture
    // and end the preview.
    QStringListModel entries({path, path + QStringLiteral(".other")});
    hover.preview.follow(&entries);
    hover.preview.show(path);
    QVERIFY(hover.shown());
    if (all)
        entries.setStringList({});
    else
        entries.removeRow(0);
    QVERIFY(!hover.shown());
    QVERIFY(!hover.preview.isActive());
}

ORVELLE_TEST_MAIN(TestHoverPreview)
#include "tst_hoverpreview.moc"
